// Measures the game's speed and memory, and prints each figure beside its target.

#include "tools/bench/Figures.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

struct Group {
    std::string_view name;
    void (*measure)(bench::Report&);
};

// The long play comes first: memory that another group has freed would hide a leak.
constexpr std::array groups{
    Group{"memory",
          [](bench::Report& report) {
              bench::measureLongPlay(report);
              bench::measureSkeletons(report);
          }},
    Group{"engine", bench::measureEngine},
    Group{"round", bench::measureRound},
    Group{"menu", bench::measureMenu},
    Group{"window", bench::measureWindow},
    Group{"assets", bench::measureAssets},
};

bool isGroup(std::string_view name) {
    return std::ranges::count(groups, name, &Group::name) > 0;
}

} // namespace

int main(int count, char** values) {
    const std::vector<std::string_view> chosen(values + 1, values + count);
    if (!std::ranges::all_of(chosen, isGroup)) {
        std::fputs("Usage: scripts/bench [memory|engine|round|menu|window|assets]...\n", stderr);
        return 2;
    }
    try {
        bench::Report report;
        for (const Group& group : groups) {
            if (chosen.empty() || std::ranges::count(chosen, group.name) > 0)
                group.measure(report);
        }
        return report.conclude() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The benchmark could not go on: %s\n", error.what());
        return 1;
    }
}
