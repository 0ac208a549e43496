#pragma once
// Shuffles a range in place with a generator of the caller's: for each position i from 1 to n - 1
// in order, the values at i and at generator(i + 1) mod (i + 1) are swapped, so a range of n
// values takes n - 1 draws. Code that runs on every peer (the random fill of a party) relies on
// this exact order.
//
//   Utility::RandomShuffle(ids.begin(), ids.end(), [](uint32_t n) { return xRnd::synced.Rand(n); });
#include <cstdint>
#include <iterator>
#include <utility>

namespace Utility {

template <class Iterator, class Generator>
void RandomShuffle(Iterator first, Iterator last, Generator&& generator) {
    const auto count = std::distance(first, last);
    for (decltype(std::distance(first, last)) i = 1; i < count; ++i) {
        const auto bound = static_cast<uint32_t>(i + 1);
        const auto j = static_cast<decltype(i)>(static_cast<uint32_t>(generator(bound)) % bound);
        using std::swap;
        swap(*std::next(first, i), *std::next(first, j));
    }
}

}  // namespace Utility
