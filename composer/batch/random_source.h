#pragma once
// Where the shuffle draws its positions, so tests can script them.

#include <random>

namespace cm {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number drawn uniformly from low..high, both included.
    virtual int between(int low, int high) = 0;
};

// The program's source: a Mersenne twister seeded from the clock.
class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom();
    int between(int low, int high) override;

private:
    std::mt19937 engine_;
};

}  // namespace cm
