#include "game/gameplay/RoundLook.h"

#include "game/app/GameApp.h"

namespace quorrin {
namespace {

// clang-format off
/// By `Season`.
constexpr std::array looks{
    SeasonLook{"bgTile.png",          "pauseButton.png",          "missHousing.png"},
    SeasonLook{"bgTileHalloween.png", "pauseButtonHalloween.png", "missHousingHalloween.png"},
    SeasonLook{"bgTileXmas.png",      "pauseButton.png",          "missHousing.png"},
};
// clang-format on

} // namespace

const SeasonLook& lookOf(Season season) {
    return looks[static_cast<std::size_t>(season)];
}

float hudScaleOfScreen() {
    return GameApp::get().isiPadAspect() ? 0.8f : 1;
}

} // namespace quorrin
