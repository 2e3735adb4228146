#include "game/roster/OptionsPopulator.h"

#include "engine/files/Fields.h"
#include "game/app/GameApp.h"

#include <algorithm>

namespace quorrin {
namespace {

// Longer than the standard obliges a compiler to take, but within what ours do.
#pragma GCC diagnostic ignored "-Woverlength-strings"
/// A name to a line.
constexpr std::string_view names =
#include "generated/names.txt.inc"
    ;

} // namespace

void OptionsPopulator::populateOptions() {
    std::vector<std::string>& roster = GameApp::get().brOptionsVec;
    if (!roster.empty())
        return;

    roster.reserve(std::ranges::count(names, '\n'));
    for (std::string_view rest = names; !rest.empty();)
        roster.emplace_back(engine::takeLine(rest));
}

} // namespace quorrin
