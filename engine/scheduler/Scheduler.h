#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

namespace engine {

/// Keeps the actions and timers of all nodes; game code reaches it through `Node`.
///
/// Any callback may start or stop anything, so stopping only marks an entry, and `sweep` removes
/// the marked ones once the step is over. A marked entry's node may be gone.
class Scheduler {
public:
    void addAction(Node& node, ActionPtr action);
    void addUpdate(Node& node);
    void addTimer(Node& node, Node::Callback callback, float interval, bool repeats);

    void stopActions(const Node& node);
    void stopTimer(const Node& node, Node::Callback callback);
    /// The per-frame update too.
    void stopTimers(const Node& node);
    void clear();

    // The phases of a step, in order
    void beginStep() { ++step; }
    void runActions(double seconds);
    void runUpdates(double seconds);
    void runTimers(double seconds);
    void sweep();

private:
    using Step = std::uint64_t;

    struct RunningAction {
        ActionTarget target;
        ActionPtr action;
        Step addedIn;
        bool started = false;
    };

    struct Update {
        Node* node; ///< Null once stopped.
        Step addedIn;
    };

    struct Timer {
        Node* node; ///< Null once stopped.
        Node::Callback callback;
        Step addedIn;
        double interval;
        bool repeats;
        double elapsed = 0;
    };

    bool isLive(const Node* node, Step addedIn) const {
        return node && node->running && !node->paused && addedIn != step;
    }
    Timer* findTimer(const Node& node, Node::Callback callback);
    void fire(std::size_t timerIndex, double seconds);

    Step step = 0;
    /// By pointer, so that an entry stays put while its callbacks add others.
    std::vector<std::unique_ptr<RunningAction>> actions;
    std::vector<Update> updates;
    std::vector<Timer> timers;
    std::vector<std::size_t> dueTimers;
};

} // namespace engine
