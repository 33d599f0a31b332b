/*
 * Holds the numbers 0 to count - 1 in blocks of 512 entries, so removing or inserting one entry
 * shifts only its block. locate walks the blocks, subtracting their sizes, to turn an index into a
 * block and an offset. takeAt drops a block once it is emptied, and insertAt splits a block once
 * it reaches twice the block size. At least one block always exists.
 */
#include "composer/batch/block_sequence.h"

#include <algorithm>

namespace cm {

namespace {
constexpr std::size_t kBlockSize = 512;
}

// A negative count is treated as zero: the sequence is empty, with one empty block.
BlockSequence::BlockSequence(int count) : size_(count < 0 ? 0 : count) {
    for (int first = 0; first < size_; first += static_cast<int>(kBlockSize)) {
        std::vector<int> block;
        const int last = std::min(size_, first + static_cast<int>(kBlockSize));
        for (int value = first; value < last; ++value) block.push_back(value);
        blocks_.push_back(std::move(block));
    }
    if (blocks_.empty()) blocks_.emplace_back();
}

// Example: with blocks of 512 and 512 entries, index 600 is block 1, offset 88. An index past the
// end maps to the end of the last block, which is how insertAt appends.
BlockSequence::Place BlockSequence::locate(int index) const {
    std::size_t remaining = static_cast<std::size_t>(index);
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        if (remaining < blocks_[b].size()) return {b, remaining};
        remaining -= blocks_[b].size();
    }
    return {blocks_.size() - 1, blocks_.back().size()};
}

int BlockSequence::takeAt(int index) {
    const Place place = locate(index);
    auto& block = blocks_[place.block];
    const auto at = block.begin() + static_cast<std::ptrdiff_t>(place.offset);
    const int value = *at;
    block.erase(at);
    // The last block is kept even when empty, so locate's fallback always has a block to point at.
    if (block.empty() && blocks_.size() > 1) {
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(place.block));
    }
    --size_;
    return value;
}

void BlockSequence::insertAt(int index, int value) {
    const Place place = locate(index);
    auto& block = blocks_[place.block];
    block.insert(block.begin() + static_cast<std::ptrdiff_t>(place.offset), value);
    ++size_;
    // A block of 1024 entries keeps its first 512, and the rest become a new block right after it.
    if (block.size() >= 2 * kBlockSize) {
        std::vector<int> upper(block.begin() + kBlockSize, block.end());
        block.resize(kBlockSize);
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(place.block) + 1,
                       std::move(upper));
    }
}

std::vector<int> BlockSequence::values() const {
    std::vector<int> all;
    all.reserve(static_cast<std::size_t>(size_));
    for (const auto& block : blocks_) all.insert(all.end(), block.begin(), block.end());
    return all;
}

}  // namespace cm
