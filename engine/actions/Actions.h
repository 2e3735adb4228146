#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

/// The actions, to be composed and given to `Node::runAction`:
///
///     node->runAction(sequence(delay(1), fadeOut(0.5f), removeSelf()));
///
/// Lengths are in seconds; an action of no length jumps to its end.
namespace engine::action {

/// An action of fixed length that changes something gradually.
class Tween : public Action {
public:
    explicit Tween(float seconds) : length(seconds > 0 ? seconds : 0) {}

    void start(Node& node) final;
    std::optional<double> advance(ActionTarget& target, double seconds) final;
    void setEaseOut(float rate) { exponent = 1 / rate; }

private:
    virtual void begin(Node& /*node*/) {}
    /// `progress` runs from 0 to exactly 1.
    virtual void apply(Node& /*node*/, float /*progress*/) {}

    double length;
    double elapsed = 0;
    float exponent = 1;
};

using TweenPtr = std::unique_ptr<Tween>;

// Gradual changes, from the value that the node has when they begin
TweenPtr moveTo(float seconds, Vec2 position);
TweenPtr moveBy(float seconds, Vec2 offset);
TweenPtr scaleTo(float seconds, float scale);
TweenPtr scaleTo(float seconds, Vec2 scale);
TweenPtr fadeTo(float seconds, Opacity opacity);
TweenPtr fadeIn(float seconds);
TweenPtr fadeOut(float seconds);
/// Leaves visibility as it found it.
TweenPtr blink(float seconds, int times);
TweenPtr delay(float seconds);
/// Fast at first: progress is t^(1/rate).
TweenPtr easeOut(TweenPtr tween, float rate);

// Instant steps
ActionPtr call(std::function<void()> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

// Composition
ActionPtr sequenceOf(std::vector<ActionPtr> actions);
ActionPtr togetherOf(std::vector<ActionPtr> actions);
ActionPtr repeatForever(ActionPtr action);

template <class... Actions>
std::vector<ActionPtr> listOf(Actions... actions) {
    std::vector<ActionPtr> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

/// One after another.
template <class... Actions>
ActionPtr sequence(Actions... actions) {
    return sequenceOf(listOf(std::move(actions)...));
}

/// All at once, until the longest has finished.
template <class... Actions>
ActionPtr together(Actions... actions) {
    return togetherOf(listOf(std::move(actions)...));
}

/// A delay, then a call.
ActionPtr after(float seconds, std::function<void()> callback);

} // namespace engine::action
