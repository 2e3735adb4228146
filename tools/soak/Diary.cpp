/*
 * Prints the lines of a game's diary and remembers which sights it has printed, so that repeats
 * are dropped.
 */
#include "tools/soak/Diary.h"

#include "tools/soak/Dice.h"

#include <cstdio>

namespace soak {
namespace {

void writeLine(std::string_view start, std::string_view rest) {
    std::printf("%s%s\n", std::string(start).c_str(), std::string(rest).c_str());
    std::fflush(stdout);
}

} // namespace

void Diary::note(std::string_view event) const {
    // Leaves the line open for writeLine to finish. At 60 frames a second, 90 frames print as
    // 1.50.
    std::printf("%7.2f s", static_cast<double>(frames) / framesPerSecond);
    writeLine("  ", event);
}

void Diary::sight(std::string_view topic, std::string_view name) {
    const auto [line, isNew] = sights.insert(std::string(topic) + ": " + std::string(name));
    if (isNew)
        writeLine(sightMark, *line);
}

void Diary::close() const {
    writeLine(framesMark, std::to_string(frames));
}

} // namespace soak
