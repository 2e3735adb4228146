/*
 * Holds each season's pictures and the scale of the displays. lookOf takes the season's number as
 * the row, which works only while the table keeps the order that the static_assert checks.
 */
#include "game/gameplay/RoundLook.h"

#include "game/app/GameApp.h"
#include "game/app/KeyedTable.h"

namespace quorrin {
namespace {

struct SeasonRow {
    Season season;
    SeasonLook look;
};

// clang-format off
constexpr auto looks = std::to_array<SeasonRow>({
    {Season::None,      {"bgTile.png",          "pauseButton.png",          "missHousing.png"}},
    {Season::Halloween, {"bgTileHalloween.png", "pauseButtonHalloween.png", "missHousingHalloween.png"}},
    {Season::Xmas,      {"bgTileXmas.png",      "pauseButton.png",          "missHousing.png"}},
});
// clang-format on

static_assert(inKeyOrder<&SeasonRow::season>(looks), "row i must be the look of season i");

} // namespace

const SeasonLook& lookOf(Season season) {
    // Every season in use needs its own row in `looks`, as the index is not checked.
    return looks[static_cast<std::size_t>(season)].look;
}

float hudScaleOfScreen() {
    return GameApp::get().isiPadAspect() ? 0.8f : 1;
}

} // namespace quorrin
