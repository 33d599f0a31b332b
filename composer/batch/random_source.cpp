/*
 * Seeds a Mersenne twister from the system clock once per object and draws uniform integers from
 * it for the shuffle.
 */
#include "composer/batch/random_source.h"

#include <chrono>

namespace cm {

ClockSeededRandom::ClockSeededRandom()
    : engine_(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

int ClockSeededRandom::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

}  // namespace cm
