#pragma once
// A sequence of whole numbers cut into blocks, so taking one out or putting one in at any place
// moves one block's worth of entries instead of the whole sequence.

#include <vector>

namespace cm {

class BlockSequence {
public:
    // 0, 1, ..., count - 1.
    explicit BlockSequence(int count);

    int size() const { return size_; }
    // Removes and returns the entry at index (0-based, below size()).
    int takeAt(int index);
    // Puts value before the entry at index; index == size() appends.
    void insertAt(int index, int value);
    std::vector<int> values() const;

private:
    struct Place {
        std::size_t block;
        std::size_t offset;
    };
    Place locate(int index) const;

    std::vector<std::vector<int>> blocks_;
    int size_ = 0;
};

}  // namespace cm
