#include "game/matches/MatchScene.h"

#include "engine/core/Log.h"
#include "engine/particles/Emitter.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/DoubleLabel2.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/MatchRules.h"
#include "game/bridge/GameCenterVantrel.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/PlayerCharacter.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <ranges>
#include <span>
#include <utility>

namespace quorrin {

using namespace engine;

namespace {

using Row = MatchScene::OpponentScoreStruct;

constexpr float rowTextScale = 0.6f;

/// Where the names end and the scores begin, across the screen: further right for longer names.
float columnFor(std::span<const Row> rows) {
    int longest = 0;
    for (const Row& row : rows)
        longest = std::max(longest, row.nameLabel->letterCount());
    if (longest > 16)
        return 0.595f;
    if (longest > 14)
        return 0.575f;
    return longest > 12 ? 0.55f : 0.5f;
}

/// The best first. Of two equal scores, the later arrival's leads.
std::vector<const Row*> ranked(std::span<const Row> rows) {
    std::vector<const Row*> order;
    for (const Row& row : rows)
        order.push_back(&row);
    // The rows lie in the order of their arrival.
    std::ranges::sort(order, std::greater(),
                      [](const Row* row) { return std::pair(row->score, row); });
    return order;
}

} // namespace

void MatchScene::addScoreRow(std::string_view playerId, const std::string& displayName) {
    const auto addLabel = [&](std::string_view text, Vec2 anchorAt) {
        auto* label = makeNameLabel(text, 96 * gameApp.uiScale,
                                    getMultiColourWithPlayerNumber(playerCount()));
        label->setAnchorPoint(anchorAt);
        label->setScale(rowTextScale);
        label->setVisible(false);
        addChild(label, RoundDepth::results);
        return label;
    };
    opponentScores.push_back({.playerId = std::string(playerId),
                              .displayName = displayName,
                              .statusLabel = addLabel(localised("IN_PROGRESS"), anchor::middleLeft),
                              .nameLabel = addLabel(displayName + ": ", anchor::middleRight)});
    sortOpponentScoreLabels();
}

Row* MatchScene::findScoreRow(std::string_view playerId) {
    const auto found = std::ranges::find(opponentScores, playerId, &Row::playerId);
    return found == opponentScores.end() ? nullptr : &*found;
}

std::span<const Row> MatchScene::opponents() const {
    return std::span(opponentScores).subspan(1);
}

void MatchScene::addToScore(int points) {
    GameScene::addToScore(points);
    if (matchRunning) {
        sendScore();
        updateStandings();
    }
}

void MatchScene::sendScore() {
    gameApp.gameCenter->sendScore(score, player->alive);
    Row& own = opponentScores.front();
    own.score = score;
    own.statusLabel->setString(std::to_string(score));
    own.alive = !roundOver;
}

void MatchScene::receivedOpponentScore(int reported, bool alive, std::string_view playerId) {
    recordBestScore(playerId, reported);
    if (Row* row = findScoreRow(playerId)) {
        if (reported < 0)
            log("Fixing negative score of %i", reported);
        row->score = std::max(row->score, reported);
        if (!alive) {
            row->statusLabel->setString(std::to_string(row->score));
            if (std::exchange(row->alive, false)) {
                log("PlayerID %s just died", row->playerId.c_str());
                addFloatingLabel(localised("MULTI_OPPONENT_DIED", row->displayName),
                                 RoundColour::score, false);
            }
        }
    }
    updateStandings();
}

void MatchScene::recordBestScore(std::string_view playerId, int reported) {
    if (playerId == opponentScores.front().playerId)
        return;
    if (const auto found = std::ranges::find(bestScores, playerId, &BestScore::first);
        found != bestScores.end())
        found->second = std::max(found->second, reported);
    else
        bestScores.emplace_back(playerId, reported);
    forgetStrangers();
}

// A report from a player whose avatar has not come counts while the match has room for it, but
// never in the place of a player who is in the match. Once the lobby has gone, no one else comes.
void MatchScene::forgetStrangers() {
    const int most = lobbyLayer ? match_rules::maxOnlinePlayers - 1 : playerCount() - 1;
    while (std::ssize(bestScores) > most) {
        // The latest to come is the least likely to be a player on the way.
        const auto stranger =
            std::ranges::find_if(bestScores | std::views::reverse,
                                 [&](const BestScore& best) { return !findScoreRow(best.first); });
        if (stranger == std::ranges::rend(bestScores))
            return;
        bestScores.erase(std::next(stranger).base());
    }
}

void MatchScene::updateStandings() {
    workOutPositions();
    sortOpponentScoreLabels();
    if (isMatchDecided()) {
        matchOver = true;
        matchOverProcessing(hourglass->getOpacity() != opaque);
    }
}

std::string MatchScene::placeText(int placeIndex) {
    constexpr std::array<const char*, match_rules::maxOnlinePlayers> keys{"PLACE_1st", "PLACE_2nd",
                                                                          "PLACE_3rd", "PLACE_4th"};
    return localised(keys.at(placeIndex));
}

void MatchScene::workOutPositions() {
    // A tie goes to the local player, who is first while alone.
    place = opponents().empty()
                ? 0
                : static_cast<int>(std::ranges::count_if(
                      bestScores, [&](const BestScore& best) { return best.second > score; }));
    if (roundOver)
        placeLabel->setVisible(false);
    else if (opponents().empty())
        placeLabel->setString(placeText(place));
    else
        placeLabel->setString(placeText(place) + '/' +
                              localised("NUMBER_" + std::to_string(playerCount())));
}

void MatchScene::sortOpponentScoreLabels() {
    // The one opponent of a two-player match is sized by the screen; more keep their first size.
    if (opponentScores.size() == 2) {
        const float rowHeight = 0.055f * visibleSize.height * (gameApp.isWideLayout() ? 1 : 0.9f);
        for (const Row& row : opponentScores)
            scaleToHeight(*row.nameLabel, rowHeight);
    }
    for (const Row& row : opponentScores)
        row.statusLabel->setScale(row.nameLabel->getScaleX());
    const float x = columnFor(opponentScores) * visibleSize.width;

    // The rows spread evenly about one line, between the score above and the rank line below, and
    // far enough apart for the tallest, which may have been sized while it was the only one.
    float spacing = 0.05f * visibleSize.height;
    for (const Row& row : opponents())
        spacing = std::max(spacing, heightOf(*row.nameLabel));
    float y = opponentRowsY() + spacing * static_cast<float>(playerCount() - 2) / 2;
    for (const Row* row : ranked(opponents())) {
        row->nameLabel->setPosition({x, y});
        row->statusLabel->setPosition({x + 0.2f * heightOf(*row->statusLabel), y});
        y -= spacing;
    }
}

// The local place is known once no opponent who is behind can still score.
bool MatchScene::isMatchDecided() const {
    return roundOver && std::ranges::all_of(opponents(), [&](const Row& row) {
               return !row.alive || row.score > score;
           });
}

void MatchScene::matchOverProcessing(bool fade) {
    if (resultShown || !roundOverShown)
        return;
    resultShown = true;
    showResult(fade);
}

void MatchScene::finishResultScreen(NodeList fadeIns) {
    fadeIns.push_back(centreLabel);
    fadeInWithResults(fadeIns);
    roundOverShown = true;
    if (matchOver)
        matchOverProcessing(true);
}

void MatchScene::prepareRankLine() {
    centreLabel->stopAllActions();
    centreLabel->setColor(Colour::coinGold);
    centreLabel->setAnchorPoint(anchor::middleBottom);
    centreLabel->setString(localised("MATCH_RANK") + ": ");
    centreLabel->setDepth(RoundDepth::results);
}

void MatchScene::addCoinTotal(DoubleLabel2& total, float coinShare) {
    addChild(&total, RoundDepth::results, RoundTag::RoundCoins);
    showResultsCoin(total, coinShare);
}

Node* MatchScene::addResultCoin(const DoubleLabel& amount, float share) {
    auto* coin = addSprite(*this, "storeCoin.png", {}, amount.getDepth() + 1);
    placeOverLastLetter(*coin, *amount.baseLabel);
    scaleToHeight(*coin, share * heightOf(amount));
    return coin;
}

void MatchScene::crownBadge(float) {
    if (const Node* result = getChildByTag(resultLabelTag)) {
        auto* sparks = create<Emitter>("multiWin.plist");
        sparks->setPosition(result->getBoundingBox().centre());
        sparks->removeWhenFinished();
        addChild(sparks, result->getDepth());
    }
    gameApp.playBGM("onlineWin", false);
}

} // namespace quorrin
