#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <cstring>

namespace engine {

/// Vector registers, for the inner loops of placing and drawing. Their operations round as the same
/// operations on single floats do.
namespace lanes {

using Four = float __attribute__((vector_size(16)));
/// The bits of four floats, or four whole numbers.
using FourBits = std::uint32_t __attribute__((vector_size(16)));
using FourWhole = std::int32_t __attribute__((vector_size(16)));
/// Four floats widened.
using FourDoubles = double __attribute__((vector_size(32)));

/// Four floats in a row: a box, a texture area.
template <class Floats>
[[gnu::always_inline]] inline Four load(const Floats& from) {
    static_assert(sizeof from == sizeof(Four));
    Four loaded;
    std::memcpy(&loaded, &from, sizeof loaded);
    return loaded;
}
/// Both axes, side by side.
[[gnu::always_inline]] inline Four loadAxes(const Affine& from) {
    Four loaded;
    std::memcpy(&loaded, &from, sizeof loaded);
    return loaded;
}
/// Two floats in a row, a point or a size, in the low half. The high half is for no use.
template <class Floats>
[[gnu::always_inline]] inline Four loadHalf(const Floats& from) {
    using Two = float __attribute__((vector_size(8)));
    static_assert(sizeof from == sizeof(Two));
    Two loaded;
    std::memcpy(&loaded, &from, sizeof loaded);
    return __builtin_shufflevector(loaded, loaded, 0, 1, -1, -1);
}

template <int... lanes>
[[gnu::always_inline]] inline Four pick(Four value) {
    return __builtin_shufflevector(value, value, lanes...);
}

/// Both axes, side by side.
[[gnu::always_inline]] inline void storeAxes(Affine& to, Four axes) {
    std::memcpy(static_cast<void*>(&to), &axes, sizeof axes);
}
/// Into `to` and the point that follows it.
[[gnu::always_inline]] inline void storeAcross(Vec2& to, Four value) {
    std::memcpy(static_cast<void*>(&to), &value, sizeof value);
}
[[gnu::always_inline]] inline void storeLow(Vec2& to, Four value) {
    std::memcpy(static_cast<void*>(&to), &value, sizeof to);
}
[[gnu::always_inline]] inline void storeHigh(Vec2& to, Four value) {
    std::memcpy(static_cast<void*>(&to), reinterpret_cast<const char*>(&value) + sizeof to,
                sizeof to);
}

} // namespace lanes

} // namespace engine
