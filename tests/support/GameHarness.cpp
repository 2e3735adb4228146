/*
 * Drives the game by what is on screen: queries walk the tree of visible nodes afresh, and taps go
 * to the world position of the node that was found. A launch prepares the save inside the callback
 * given to start, before the game is handed over. Steps that need a button or a popup go through
 * require, so a wrong screen ends in an exception. The host must outlive the game, which sets the
 * order of teardown.
 */
#include "tests/support/GameHarness.h"

#include "engine/scene/Sprite.h"
#include "game/app/DoubleLabel.h"
#include "game/app/DoubleLabel2.h"
#include "game/app/ShootButton.h"
#include "game/app/StreakPanel.h"
#include "game/app/Text.h"
#include "game/app/ZalvoPopup2.h"

#include <algorithm>
#include <stdexcept>

namespace quorrin {

using namespace engine;

namespace {

void writeSave(KeyValueStore& store, const SaveValues& values) {
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<int>(&value))
            store.setInt(key, *number);
        else if (const auto* flag = std::get_if<bool>(&value))
            store.setBool(key, *flag);
        else
            store.setString(key, std::get<std::string>(value));
    }
}

void collectVisible(Node& node, std::vector<Node*>& found) {
    // A hidden node cuts off its whole subtree. Parents go in before children, and siblings in
    // their own order, which lastButton relies on to find the one drawn last.
    if (!node.isVisible())
        return;
    found.push_back(&node);
    for (const auto& child : node.getChildren())
        collectVisible(*child, found);
}

/// Whether the label is one half of a two-colour text whose other half already shows it.
bool repeatsItsOutline(const Label& label) {
    // A DoubleLabel2 is itself the outline of its child labels, whereas a DoubleLabel holds it as
    // baseLabel. With any other parent, outline stays null and the label counts by itself.
    const Label* outline = dynamic_cast<const DoubleLabel2*>(label.getParent());
    if (const auto* pair = dynamic_cast<const DoubleLabel*>(label.getParent()))
        outline = pair->baseLabel;
    // The base label must not count as its own repeat, and an outline at zero opacity shows
    // nothing, so the other half then has to count.
    return outline && outline != &label && outline->getOpacity() > 0 &&
           outline->getString() == label.getString();
}

// A label broken into "Play" and "again" on two lines becomes "PLAY AGAIN", and so matches a
// search for "play again".
std::string comparable(std::string_view text) {
    std::string plain = upperCased(std::string(text));
    std::ranges::replace(plain, '\n', ' ');
    return plain;
}

template <class Test>
ShootButton* lastButton(const std::vector<ShootButton*>& buttons, Test matches) {
    const auto found = std::find_if(buttons.rbegin(), buttons.rend(), matches);
    return found == buttons.rend() ? nullptr : *found;
}

} // namespace

void require(bool condition, std::string_view what) {
    if (!condition)
        throw std::runtime_error("expected " + std::string(what));
}

GameHarness::GameHarness(const GameOptions& gameOptions)
    : EngineHarness({.frame = gameOptions.frame,
                     .seed = gameOptions.seed,
                     .pictures = gameOptions.pictures,
                     .profile = gameOptions.profile}) {
    // The host is a member, built after the base class, so the game can start only here in the
    // body, once language and edition are set.
    host.language = gameOptions.language;
    host.edition = gameOptions.edition;
    restart(gameOptions.save);
}

GameHarness::~GameHarness() {
    // Members are destroyed before the base class, so leaving this to the base would end the game
    // with the host already gone.
    stop(); // The game goes before its host.
}

void GameHarness::restart(const SaveValues& changes) {
    start([&] {
        auto game = std::make_unique<GameApp>();
        // Only a save whose version reads 0 is reset, so a restart over an existing profile keeps
        // the values that changes does not name. Without changes, even a new save is left as it
        // is.
        if (!changes.empty() && game->store.getInt(SaveKey::version) == 0)
            game->resetSaveFile(false);
        writeSave(game->store, changes);
        return game;
    });
}

std::vector<std::string> GameHarness::takeProblems() {
    std::vector<std::string> problems = log().takeWarnings();
    for (std::string& error : log().takeErrors())
        problems.push_back(std::move(error));
    for (const std::string& key : host.missingTexts())
        problems.push_back("no translation of " + key);
    return problems;
}

std::vector<Node*> GameHarness::allVisibleNodes() {
    std::vector<Node*> found;
    if (Scene* scene = engine().runningScene())
        collectVisible(*scene, found);
    return found;
}

std::vector<std::string> GameHarness::visibleTexts() {
    std::vector<std::string> texts;
    for (const Label* label : visibleNodes<Label>()) {
        if (label->getOpacity() > 0 && !label->getString().empty() && !repeatsItsOutline(*label))
            texts.push_back(label->getString());
    }
    return texts;
}

bool GameHarness::showsText(std::string_view text) {
    return std::ranges::any_of(visibleTexts(), [wanted = comparable(text)](const auto& shown) {
        return comparable(shown).find(wanted) != std::string::npos;
    });
}

int GameHarness::countSprites(std::string_view picture) {
    return static_cast<int>(
        std::ranges::count_if(visibleNodes<Sprite>(), [&](const Sprite* sprite) {
            return sprite->getOpacity() > 0 && sprite->getFrameName() == picture;
        }));
}

ShootButton* GameHarness::findButton(NodeTag tag) {
    return lastButton(visibleNodes<ShootButton>(),
                      [&](const ShootButton* button) { return button->hasTag(tag); });
}

ShootButton* GameHarness::findButton(std::string_view idleAnimation) {
    return lastButton(visibleNodes<ShootButton>(), [&](const ShootButton* button) {
        return button->getDefaultAnimation() == idleAnimation;
    });
}

void GameHarness::tapButton(NodeTag tag) {
    const ShootButton* button = findButton(tag);
    require(button, "a button with the tag " + std::to_string(tag.value));
    tapOn(*button);
}

void GameHarness::tapButton(std::string_view idleAnimation) {
    const ShootButton* button = findButton(idleAnimation);
    require(button, "the button " + std::string(idleAnimation));
    tapOn(*button);
}

Vec2 GameHarness::tapPlaceOf(const Node& node) {
    const bool isSkeleton = dynamic_cast<const Skeleton*>(&node) != nullptr;
    const Vec2 place = isSkeleton ? node.getPosition() : node.getBoundingBox().centre();
    // Both places are in the parent's coordinates, so the parent converts them; the node must
    // therefore have one.
    return node.getParent()->convertToWorldSpace(place);
}

ZalvoPopup2& GameHarness::popup() {
    ZalvoPopup2* top = app().getTopPopup();
    require(top, "a popup");
    return *top;
}

ZalvoPopup2& GameHarness::waitForPopup(double seconds) {
    // The result of the wait can be ignored, because popup throws if there is still none.
    waitUntil([this] { return app().getTopPopup() != nullptr; }, seconds);
    return popup();
}

void GameHarness::answerYes() {
    answer(*popup().yesButton);
}

void GameHarness::answerNo() {
    answer(*popup().noButton);
}

void GameHarness::answer(const Node& button) {
    // The tap can destroy the popup within its own frame, so it is held weakly: gone counts as
    // taken, just like closing.
    const Weak<ZalvoPopup2> answered = &popup();
    tapOn(button);
    require(!answered || answered->isClosing(), "the popup to take the tap");
    // The answer can pause the engine, and so keep its own popup on screen.
    waitUntil([&] { return !answered; }, 2 * PopupButton::pressSeconds);
}

void GameHarness::dismissStreakPanel() {
    // The cast gives null both for no panel and for one of another kind, so either ends in the
    // exception.
    const auto* panel = dynamic_cast<StreakPanel*>(app().openPanel.get());
    require(panel, "the streak panel");
    waitUntil([&] { return panel->closeButton->isVisible(); });
    tapOn(*panel->closeButton);
    require(waitUntil([this] { return !app().openPanel; }, 1), "the streak panel to close");
}

} // namespace quorrin
