#pragma once

#include <array>
#include <cstddef>

namespace quorrin {

/// Whether row i of `table` is the row whose `key` is `first` + i. A table that is looked up by the
/// number of its key says so in a `static_assert`, so that two rows that change places fail the
/// build.
template <auto key, typename Row, std::size_t size>
consteval bool inKeyOrder(const std::array<Row, size>& table, std::size_t first = 0) {
    for (std::size_t row = 0; row < size; ++row) {
        if (static_cast<std::size_t>(table[row].*key) != first + row)
            return false;
    }
    return true;
}

} // namespace quorrin
