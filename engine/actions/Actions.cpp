/*
 * Builds timed, instant and composite actions behind factory functions that return owning
 * pointers. A caller starts an action, then feeds it seconds through advance until it returns a
 * value: the time it did not need. Composites pass that remainder on, so chained actions do not
 * drift. Tween turns elapsed time into progress and leaves the effect to begin and apply. A
 * callback can set target.stopped in the middle of an advance, so composites test it before they
 * go on to another child.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine::action {
namespace {

/// Exact at both ends.
Vec2 between(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// The difference is taken in int, so a fade downwards gives a negative one instead of wrapping.
// From 255 to 0 at progress 0.5 the sum is 127.5, which lround takes to 128.
Opacity between(Opacity from, Opacity to, float progress) {
    return static_cast<Opacity>(std::lround(from + (to - from) * progress));
}

/// Takes one property of the node from what it is to a given value.
template <class Value, Value (Node::*get)() const, void (Node::*set)(Value)>
class ChangeTo : public Tween {
public:
    ChangeTo(float seconds, Value goal) : Tween(seconds), to(goal) {}

private:
    void begin(Node& node) override { from = (node.*get)(); }
    void apply(Node& node, float progress) override { (node.*set)(between(from, to, progress)); }

    Value from{};
    Value to;
};

class MoveBy : public Tween {
public:
    MoveBy(float seconds, Vec2 distance) : Tween(seconds), offset(distance) {}

private:
    // Read anew at each start, so under RepeatForever every round moves on by a further offset.
    void begin(Node& node) override { from = node.getPosition(); }
    // Computed from the stored start, not added to the present position, so steps gather no
    // rounding error; a position set by other code meanwhile is overwritten.
    void apply(Node& node, float progress) override { node.setPosition(from + offset * progress); }

    Vec2 from;
    Vec2 offset;
};

class Blink : public Tween {
public:
    Blink(float seconds, int count) : Tween(seconds), times(static_cast<float>(count)) {}

private:
    void begin(Node& node) override { wasVisible = node.isVisible(); }
    void apply(Node& node, float progress) override {
        // Each cycle is hidden in its first half and visible in its second. With times at 2,
        // progress 0.3 gives 0.6 and shows the node, while 0.6 gives 0.2 and hides it.
        node.setVisible(progress == 1 ? wasVisible : std::fmod(progress * times, 1.f) > 0.5f);
    }

    float times;
    bool wasVisible = true;
};

// Does its deed when advanced, not when started, and hands back all the seconds, so a sequence
// goes on to its next step within the same advance.
template <class Deed>
class Instant : public Action {
public:
    explicit Instant(Deed what) : deed(std::move(what)) {}

    void start(Node& /*node*/) override {}
    std::optional<double> advance(ActionTarget& target, double seconds) override {
        deed(target.node);
        return seconds;
    }

private:
    Deed deed;
};

template <class Deed>
ActionPtr instant(Deed deed) {
    return std::make_unique<Instant<Deed>>(std::move(deed));
}

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> actions) : steps(std::move(actions)) {}

    void start(Node& node) override { startStep(0, node); }

    std::optional<double> advance(ActionTarget& target, double seconds) override {
        // One advance can finish several steps. Given 0.25 s, a delay of 0.1 s leaves 0.15 s,
        // which the next step then receives.
        while (current < steps.size()) {
            const std::optional<double> left = steps[current]->advance(target, seconds);
            // A stopped target ends the walk even if this step finished, because the next must not
            // start on it.
            if (!left || target.stopped)
                return std::nullopt;
            seconds = *left;
            startStep(current + 1, target.node);
        }
        return seconds;
    }

private:
    // An index equal to the size means finished, so an empty sequence starts nothing and gives
    // back all its seconds.
    void startStep(std::size_t index, Node& node) {
        current = index;
        if (current < steps.size())
            steps[current]->start(node);
    }

    std::vector<ActionPtr> steps;
    std::size_t current = 0;
};

class Together : public Action {
public:
    explicit Together(std::vector<ActionPtr> actions) {
        for (ActionPtr& action : actions)
            strands.push_back({std::move(action)});
    }

    void start(Node& node) override {
        for (Strand& strand : strands) {
            strand.finished = false;
            strand.action->start(node);
        }
    }

    std::optional<double> advance(ActionTarget& target, double seconds) override {
        // The strand that ends last leaves the least. If two end in this step with 0.02 and 0.005
        // left, 0.005 is returned; strands that finished in earlier steps do not count.
        double leastLeft = seconds;
        for (Strand& strand : strands) {
            // Tested for each strand, as the one before it may have stopped the target.
            if (strand.finished || target.stopped)
                continue;
            const std::optional<double> left = strand.action->advance(target, seconds);
            strand.finished = left.has_value();
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        return std::ranges::all_of(strands, &Strand::finished) ? std::optional(leastLeft)
                                                               : std::nullopt;
    }

private:
    struct Strand {
        ActionPtr action;
        bool finished = false;
    };
    std::vector<Strand> strands;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionPtr action) : body(std::move(action)) {}

    void start(Node& node) override { body->start(node); }

    std::optional<double> advance(ActionTarget& target, double seconds) override {
        // At most one new round a step, so that a body of no length cannot spin.
        const std::optional<double> left = body->advance(target, seconds + carried);
        // Time left over from a round lengthens the next advance, so rounds do not drift. The cap
        // matters for a body of no length, which returns everything it is given: without it,
        // carried would grow at every step.
        carried = std::min(left.value_or(0), seconds);
        if (left && !target.stopped)
            body->start(target.node);
        // Never reports an end, so a step placed after this in a sequence is not reached.
        return std::nullopt;
    }

private:
    ActionPtr body;
    double carried = 0;
};

} // namespace

void Tween::start(Node& node) {
    elapsed = 0;
    begin(node);
}

std::optional<double> Tween::advance(ActionTarget& target, double seconds) {
    elapsed += seconds;
    if (elapsed >= length - timeTolerance) {
        apply(target.node, 1);
        // Ending early by the tolerance can make the difference negative, hence the floor at zero.
        return std::max(elapsed - length, 0.0);
    }
    // A length of zero has already taken the branch above, so this does not divide by zero.
    const auto progress = static_cast<float>(elapsed / length);
    // With an ease-out rate of 2 the exponent is 0.5, so a quarter of the time gives half of the
    // change.
    apply(target.node, exponent == 1 ? progress : std::pow(progress, exponent));
    return std::nullopt;
}

TweenPtr moveTo(float seconds, Vec2 position) {
    return std::make_unique<ChangeTo<Vec2, &Node::getPosition, &Node::setPosition>>(seconds,
                                                                                    position);
}

TweenPtr moveBy(float seconds, Vec2 offset) {
    return std::make_unique<MoveBy>(seconds, offset);
}

TweenPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

TweenPtr scaleTo(float seconds, Vec2 scale) {
    return std::make_unique<ChangeTo<Vec2, &Node::getScaleXY, &Node::setScaleXY>>(seconds, scale);
}

TweenPtr fadeTo(float seconds, Opacity opacity) {
    return std::make_unique<ChangeTo<Opacity, &Node::getOpacity, &Node::setOpacity>>(seconds,
                                                                                     opacity);
}

TweenPtr fadeIn(float seconds) {
    return fadeTo(seconds, opaque);
}

TweenPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

TweenPtr blink(float seconds, int times) {
    return std::make_unique<Blink>(seconds, times);
}

TweenPtr delay(float seconds) {
    // The base class has empty begin and apply, so only time passes.
    return std::make_unique<Tween>(seconds);
}

TweenPtr easeOut(TweenPtr tween, float rate) {
    // Alters the given tween and returns the same one. The rate must not be zero, as its
    // reciprocal becomes the exponent.
    tween->setEaseOut(rate);
    return tween;
}

ActionPtr call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

ActionPtr sequenceOf(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

ActionPtr togetherOf(std::vector<ActionPtr> actions) {
    return std::make_unique<Together>(std::move(actions));
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<RepeatForever>(std::move(action));
}

ActionPtr after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

} // namespace engine::action
