#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Ref.h"

#include <chrono>
#include <optional>
#include <string>

namespace engine {

class Label;
class Node;

/// What a host screen says, in the host's own language.
struct HostScreenTexts {
    std::string title;
    std::string caption;
    std::string button;
};

/// A screen of the host's own over the whole frame, as a phone shows over a game: a dark veil, a
/// title and a caption, a countdown or a turning spinner, and one button.
class HostScreen {
public:
    /// With a countdown of that many seconds, else with a spinner, which turns until the screen is
    /// hidden. The scene's pictures must have been loaded, for the button's.
    HostScreen(Size frame, const HostScreenTexts& texts,
               std::optional<std::chrono::nanoseconds> countdown, std::chrono::nanoseconds now);

    /// Turns the spinner or counts down. True once the countdown has run out.
    bool advance(std::chrono::nanoseconds now);
    /// A point of the frame, in the game's coordinates.
    bool hitsButton(Vec2 location) const;

    const Ref<Node>& node() const { return root; }

private:
    Ref<Node> root;
    Node* spinner = nullptr;
    Label* count = nullptr;      ///< The digits' outline,
    Label* countFront = nullptr; ///< and the digits within it.
    Rect button;
    std::chrono::nanoseconds began;
    std::optional<std::chrono::nanoseconds> length;
};

} // namespace engine
