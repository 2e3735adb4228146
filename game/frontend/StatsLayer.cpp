/*
 * Reads the lifetime counters from the store once, as the page is built, and sets them out as
 * evenly spaced rows, a name on the left and its number on the right, with the way back leading to
 * the settings.
 */
#include "game/frontend/StatsLayer.h"

#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/SaturatedSum.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/Texts.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr int rowDepth = 10;

struct Counter {
    const char* nameKey;
    int value;
};

auto readCounters(const KeyValueStore& store) {
    const int lostByMisses = store.getInt(SaveKey::roundsLostByMisses);
    return std::to_array<Counter>({
        {"ENEMIES_KILLED", store.getInt(SaveKey::lifetimeKills)},
        {"GAMES_PLAYED", store.getInt(SaveKey::singlePlayerRounds)},
        {"ONLINE_GAMES", store.getInt(SaveKey::matchRounds)},
        {"DEATHS_MISSES", lostByMisses},
        {"DEATHS_TOTAL", saturatedSum(store.getInt(SaveKey::roundsLostByShots), lostByMisses)},
        {"COINS_EARNED", store.getInt(SaveKey::lifetimeCoins)},
    });
}

} // namespace

void StatsLayer::initWithParent() {
    CustomiseBaseLayer::initWithParent();
    CrossPlat::setAnalyticsScreen("Stats");
    useSettingsLook("STATS", "stats");
    leadBackTo(FrontEndStates::Settings);

    const auto counters = readCounters(gameApp.store);
    float y = window.top() - frame.tile.height;
    // Six rows share the space: from 600 down to a window bottom at 0 the spacing is 100, so the
    // last row stands at 100, not on the edge.
    const float spacing = (y - window.y) / counters.size();
    for (const Counter& counter : counters) {
        addRow(counter.nameKey, counter.value, y);
        y -= spacing;
    }
}

void StatsLayer::addRow(std::string_view nameKey, int value, float y) {
    const float margin = (gameApp.isWideLayout() ? 1.5f : 0.5f) * frame.tile.width;

    DoubleLabel* name = makeLabel(localised(nameKey) + ":", Colour::flame);
    name->setAnchorPoint(anchor::middleLeft);
    name->setPosition({window.x + margin, y});
    scaleToHeight(*name, 0.85f * frame.tile.height);
    addChild(name, rowDepth);

    DoubleLabel* number = makeLabel(std::to_string(value), Colour::flame);
    number->setAnchorPoint(anchor::middleRight);
    number->setPosition({window.right() - margin, y - 0.05f * frame.tile.height});
    // Copied before capInWindow can narrow the name, so a long name leaves its number at full
    // height.
    number->setScale(name->getScaleX());
    addChild(number, rowDepth);

    capInWindow(*name, 0.5f, 0.65f);
}

} // namespace quorrin
