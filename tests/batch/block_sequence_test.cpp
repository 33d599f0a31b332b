/*
 * Checks BlockSequence, an ordered sequence of ints that starts out holding 0 to size-1. The test
 * replays take-and-reinsert moves on it and on a std::vector and compares the two. takeAt removes
 * and returns the value at a position, insertAt puts a value back, and values reads out the whole
 * order. The size is unchanged after a take followed by an insert. The patterns pile entries at
 * either end, scatter them, or use sizes of one and ten, covering edge cases alongside long runs.
 */
#include "composer/batch/block_sequence.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

namespace cm {
namespace {

// Each pattern picks where to take from and where to put back; a plain vector doing the same
// moves is the reference.
struct MovePattern {
    const char* label;
    int size;
    int moves;
    // takeFrom receives the full size and putAt the size after one entry is taken, so an insertion
    // position equal to that size means append.
    int (*takeFrom)(std::mt19937&, int size);
    int (*putAt)(std::mt19937&, int size);
};

// Uniform over 0 to size-1, which needs a size of at least one; OneEntry, whose insertion range is
// zero, uses front instead.
int anywhere(std::mt19937& engine, int size) {
    return std::uniform_int_distribution<int>(0, size - 1)(engine);
}
int front(std::mt19937&, int) { return 0; }
int back(std::mt19937&, int size) { return size - 1; }
// One past the last index, so insertAt appends.
int end(std::mt19937&, int size) { return size; }

class BlockSequenceTest : public ::testing::TestWithParam<MovePattern> {};

TEST_P(BlockSequenceTest, MatchesAPlainVector) {
    const MovePattern& p = GetParam();
    // A fixed seed makes every run draw the same positions, so a failure repeats exactly.
    std::mt19937 engine(7);
    BlockSequence sequence(p.size);
    std::vector<int> reference(static_cast<std::size_t>(p.size));
    std::iota(reference.begin(), reference.end(), 0);
    for (int move = 0; move < p.moves; ++move) {
        const int from = p.takeFrom(engine, p.size);
        const int value = sequence.takeAt(from);
        // ASSERT stops at the first mismatch, because later moves would only compare contents that
        // have already diverged.
        ASSERT_EQ(value, reference[static_cast<std::size_t>(from)]);
        reference.erase(reference.begin() + from);
        const int to = p.putAt(engine, p.size - 1);
        sequence.insertAt(to, value);
        reference.insert(reference.begin() + to, value);
        ASSERT_EQ(sequence.size(), p.size);
    }
    EXPECT_EQ(sequence.values(), reference);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, BlockSequenceTest,
    ::testing::Values(MovePattern{"RandomPlaces", 5000, 4000, anywhere, anywhere},
                      MovePattern{"PileAtFront", 3000, 3000, back, front},
                      MovePattern{"PileAtEnd", 3000, 3000, front, end},
                      MovePattern{"OneEntry", 1, 5, front, front},
                      MovePattern{"SmallerThanABlock", 10, 50, anywhere, anywhere}),
    [](const auto& info) { return std::string(info.param.label); });

// Taking from the middle until the sequence is empty, then inserting each taken value at the
// front, must leave the values in reverse order of taking; this covers passing through an empty
// sequence.
TEST(BlockSequenceTest, EmptiedAndRefilled) {
    BlockSequence sequence(1500);
    std::vector<int> taken;
    while (sequence.size() > 0) taken.push_back(sequence.takeAt(sequence.size() / 2));
    EXPECT_TRUE(sequence.values().empty());
    for (int value : taken) sequence.insertAt(0, value);
    std::vector<int> expected(taken.rbegin(), taken.rend());
    EXPECT_EQ(sequence.values(), expected);
}

}  // namespace
}  // namespace cm
