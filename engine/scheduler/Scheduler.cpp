/*
 * Runs actions, per-frame updates and timers from three separate lists, one list to a phase.
 * Entries remember the step they were added in and are passed over until the next one. Stopping
 * leaves an entry in its place, so the indices that a running phase holds stay valid until the
 * sweep.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

void Scheduler::addAction(Node& node, ActionPtr action) {
    node.knownToScheduler = true;
    actions.push_back(
        std::make_unique<RunningAction>(RunningAction{{node}, std::move(action), step}));
}

void Scheduler::addUpdate(Node& node) {
    node.knownToScheduler = true;
    if (std::ranges::find(updates, &node, &Update::node) == updates.end())
        updates.push_back({&node, step});
}

void Scheduler::addTimer(Node& node, Node::Callback callback, float interval, bool repeats) {
    node.knownToScheduler = true;
    const double seconds = std::max(interval, 0.f);
    // The elapsed time is kept: a timer 0.4 s into an interval of 1 s that is rescheduled to 0.5 s
    // fires after another 0.1 s.
    if (Timer* scheduled = findTimer(node, callback)) {
        scheduled->interval = seconds;
        return;
    }
    timers.push_back({&node, callback, step, seconds, repeats});
    dueTimers.reserve(timers.capacity());
}

void Scheduler::stopActions(const Node& node) {
    for (const auto& running : actions)
        if (!running->target.stopped && &running->target.node == &node)
            running->target.stopped = true;
}

void Scheduler::stopTimer(const Node& node, Node::Callback callback) {
    if (Timer* scheduled = findTimer(node, callback))
        scheduled->node = nullptr;
}

void Scheduler::stopTimers(const Node& node) {
    const auto stopIn = [&](auto& entries) {
        for (auto& entry : entries)
            if (entry.node == &node)
                entry.node = nullptr;
    };
    stopIn(updates);
    stopIn(timers);
}

// Erases entries at once, so it must not be called from a callback: a phase would go on indexing
// lists that have shrunk.
void Scheduler::clear() {
    for (const auto& running : actions)
        running->target.stopped = true;
    updates.clear();
    timers.clear();
    sweep();
}

Scheduler::Timer* Scheduler::findTimer(const Node& node, Node::Callback callback) {
    const auto found = std::ranges::find_if(timers, [&](const Timer& timer) {
        return timer.node == &node && timer.callback == callback;
    });
    return found == timers.end() ? nullptr : &*found;
}

// The phases count their entries first: those that callbacks add belong to the next step.

void Scheduler::runActions(double seconds) {
    for (std::size_t index = 0, count = actions.size(); index < count; ++index) {
        RunningAction& running = *actions[index];
        if (running.target.stopped || !isLive(&running.target.node, running.addedIn))
            continue;
        if (!std::exchange(running.started, true))
            running.action->start(running.target.node);
        if (running.action->advance(running.target, seconds))
            running.target.stopped = true;
    }
}

void Scheduler::runUpdates(double seconds) {
    // Copied, since the callback may add an update and so move the whole list.
    for (std::size_t index = 0, count = updates.size(); index < count; ++index)
        if (const Update update = updates[index]; isLive(update.node, update.addedIn))
            update.node->update(static_cast<float>(seconds));
}

void Scheduler::runTimers(double seconds) {
    dueTimers.clear();
    for (std::size_t index = 0; index < timers.size(); ++index) {
        Timer& timer = timers[index];
        if (!isLive(timer.node, timer.addedIn))
            continue;
        timer.elapsed += seconds;
        // Added-up step lengths can fall just short of the interval; the tolerance keeps that from
        // costing a whole step.
        if (timer.elapsed >= timer.interval - timeTolerance)
            dueTimers.push_back(index);
    }

    // Shorter intervals fire first, equal ones in list order: intervals 1, 0, 0 fire as entries 1,
    // 2, 0.
    std::ranges::sort(dueTimers, {},
                      [&](std::size_t index) { return std::pair(timers[index].interval, index); });
    for (std::size_t due = 0, count = dueTimers.size(); due < count; ++due)
        fire(dueTimers[due], seconds);
}

void Scheduler::fire(std::size_t timerIndex, double seconds) {
    Timer& timer = timers[timerIndex];
    // A timer that fired earlier in this phase may have stopped this one or paused its node.
    if (!isLive(timer.node, timer.addedIn))
        return;

    // Settled before the call, which may schedule the same function anew.
    Node* node = timer.node;
    // The overshoot carries over, up to one interval: with an interval of 0.5, an elapsed 0.6
    // leaves 0.1, but 1.7 leaves 0.5, not 1.2.
    if (timer.repeats)
        timer.elapsed = std::min(timer.elapsed - timer.interval, timer.interval);
    else
        timer.node = nullptr;
    (node->*timer.callback)(static_cast<float>(std::max(timer.interval, seconds)));
}

void Scheduler::sweep() {
    std::erase_if(updates, [](const Update& update) { return !update.node; });
    std::erase_if(timers, [](const Timer& timer) { return !timer.node; });

    // An action's callback may own a node, whose destructor searches the list. So the actions go
    // while the list is whole, and their entries afterwards.
    for (const auto& running : actions)
        if (running->target.stopped)
            running->action = nullptr;
    // Goes by the missing action, not the stopped flag: a destructor in the loop above may have
    // stopped an entry already passed, which still holds its action and waits for the next sweep.
    std::erase_if(actions, [](const auto& running) { return !running->action; });
}

} // namespace engine
