/*
 * Keeps the host's delayed callbacks ordered by the frame at which they fall due, and runs the due
 * ones ahead of a frame.
 */
#include "tools/soak/Errands.h"

namespace soak {

void Errands::add(double seconds, std::string name, std::function<void()> work) {
    if (stage.dice.chance(0.1))
        run({std::move(name), std::move(work)});
    else
        addAfter(0, seconds, std::move(name), std::move(work));
}

void Errands::addAfter(double earliest, double seconds, std::string name,
                       std::function<void()> work) {
    const int wait = static_cast<int>(earliest * framesPerSecond) + stage.dice.framesUpTo(seconds);
    waiting.emplace(now + wait, Errand{std::move(name), std::move(work)});
}

void Errands::runDue() {
    ++now;
    // The errand is taken out before it runs, since its work may add more. Those are keyed at
    // `now` or later, so they wait for a later call.
    while (!waiting.empty() && waiting.begin()->first < now)
        run(waiting.extract(waiting.begin()).mapped());
}

void Errands::run(const Errand& errand) const {
    stage.diary.note("host: " + errand.name);
    errand.work();
}

} // namespace soak
