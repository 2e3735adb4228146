#pragma once

namespace engine {

enum class Key { Back = 6, Menu = 18 };

/// A mouse is one finger. On a desktop, six keys stand in for more, by their position on the
/// keyboard: Q, A and Z down the left hand, then P, L and M down the right. Each touches where the
/// game says, and nothing where it says nothing.
constexpr int fingerKeyCount = 6;

} // namespace engine
