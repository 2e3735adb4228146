/*
 * Turns the diary text of finished games into totals. add sorts the lines by their marks: sights
 * go into counts by topic and name, frame totals are summed, and the rest are events, which are
 * printed only if the game failed. print then lists the counts and the game time of all games
 * added so far.
 */
#include "tools/soak/Report.h"

#include "tools/soak/Diary.h"
#include "tools/soak/Dice.h"
#include "tools/soak/SoakGame.h"

#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <span>
#include <sstream>
#include <vector>

namespace soak {
namespace {

constexpr std::size_t eventsShown = 30;
constexpr std::size_t lineWidth = 100;

void printFailure(const Outcome& outcome, std::span<const std::string> events) {
    std::printf("\nThe game with seed %u failed. Its last events:\n", outcome.seed);
    // `last` requires a count no larger than the span, so a diary of 12 events shows 12.
    for (const std::string& event : events.last(std::min(events.size(), eventsShown)))
        std::printf("%s\n", event.c_str());
    std::printf("%s", outcome.errors.c_str());
    // SIGXCPU is the signal for using up the processor time that GameProcess::play allows, hence
    // the separate wording for a hang.
    if (WIFSIGNALED(outcome.status)) {
        const int signal = WTERMSIG(outcome.status);
        std::printf("FAULT: %s\n", signal == SIGXCPU ? "the game hangs" : strsignal(signal));
    }
    std::printf("To repeat it: scripts/soak --hours %g --seed %u\n", hoursPerGame, outcome.seed);
    std::fflush(stdout);
}

void printTopic(const std::string& topic, const std::map<std::string, int>& counts) {
    std::string line = std::to_string(counts.size()) + ' ' + topic + ':';
    for (const auto& [name, count] : counts) {
        const std::string entry = ' ' + name + " (" + std::to_string(count) + ')';
        // A line of 95 characters and an entry of 8 would make 103, so the line is printed and the
        // entry starts an indented one.
        if (line.size() + entry.size() > lineWidth) {
            std::printf("%s\n", line.c_str());
            line = "   ";
        }
        line += entry;
    }
    std::printf("%s\n", line.c_str());
}

} // namespace

void Report::add(const Outcome& outcome) {
    std::vector<std::string> events;
    std::istringstream diary(outcome.diary);
    for (std::string line; std::getline(diary, line);) {
        if (line.starts_with(Diary::sightMark)) {
            line.erase(0, Diary::sightMark.size());
            // Splits at the first ": ", so a topic must not contain one. "pages: Title" has its
            // colon at 5, and the name starts at 7.
            const std::size_t colon = line.find(": ");
            ++sights[line.substr(0, colon)][line.substr(colon + 2)];
        } else if (line.starts_with(Diary::framesMark)) {
            frames += std::stoi(line.substr(Diary::framesMark.size()));
        } else {
            events.push_back(line);
        }
    }

    ++games;
    // A wait status is 0 only after a normal exit with code 0, so this covers signals as well as
    // failure codes.
    if (outcome.status != 0) {
        ++failed;
        printFailure(outcome, events);
    }
}

void Report::print(double wallSeconds) const {
    std::printf("\nReached, and in how many games:\n");
    for (const auto& [topic, counts] : sights)
        printTopic(topic, counts);
    std::printf("\n%d games, %d failed; %.1f hours of game time in %.0f s\n", games, failed,
                static_cast<double>(frames) / framesPerSecond / 3600, wallSeconds);
}

} // namespace soak
