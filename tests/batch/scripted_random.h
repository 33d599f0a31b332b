#pragma once
// A random source that answers from a list and keeps the ranges it was asked for.

#include <deque>
#include <utility>
#include <vector>

#include "composer/batch/random_source.h"

namespace cm {

class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<int> answers = {}) : answers_(std::move(answers)) {}
    void queue(int answer) { answers_.push_back(answer); }
    int between(int low, int high) override {
        asked.emplace_back(low, high);
        if (answers_.empty()) return low;
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    std::vector<std::pair<int, int>> asked;

private:
    std::deque<int> answers_;
};

}  // namespace cm
