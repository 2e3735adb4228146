#pragma once

#include <numbers>
#include <optional>
#include <string_view>

namespace bake {

constexpr double radiansPerDegree = std::numbers::pi / 180;

/// The value of a number or a formula: + - * /, brackets, and sin() and cos() of degrees.
/// Empty when the text is neither, or its value is not finite.
std::optional<double> calculate(std::string_view text);

} // namespace bake
