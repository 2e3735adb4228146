#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quorrin {

/// For counts from the save, which can hold anything: the sum stops at the limits of an int.
constexpr int saturatedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

} // namespace quorrin
