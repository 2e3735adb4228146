#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

/// What a running action works on.
struct ActionTarget {
    Node& node;
    bool stopped = false; ///< Can turn true under an action's feet, from one of its callbacks.
};

/// Something that happens to a node over time. Actions.h has the kinds.
class Action {
public:
    virtual ~Action() = default;

    /// Begins, or begins again, from the node's present state.
    virtual void start(Node& node) = 0;

    /// Once finished, returns the part of `seconds` that it did not use.
    virtual std::optional<double> advance(ActionTarget& target, double seconds) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

/// A wait counts as over this much early, so that rounding never costs a step.
constexpr double timeTolerance = 1e-4;

} // namespace engine
