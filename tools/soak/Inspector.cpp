/*
 * Checks the game's store, and a copy of its save folder, against the coins the game holds and the
 * items seen earlier, and throws on the first mismatch. Owned items are bit fields that may gain
 * bits but not lose them: the bits seen by one check become the minimum for the next. When the
 * save is edited for a new launch, expectEdits has to adjust that minimum before the next check.
 */
#include "tools/soak/Inspector.h"

#include "game/app/DoubleLabel.h"
#include "game/frontend/FrontEndScene.h"

#include <filesystem>
#include <stdexcept>

namespace soak {

using namespace quorrin;
using engine::KeyValueStore;

namespace {

[[noreturn]] void fail(const std::string& fault) {
    throw std::runtime_error(fault);
}

/// What the game reads for that key, if `values` has the key.
std::optional<int> intIn(const SaveValues& values, const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end())
        return std::nullopt;
    const int* number = std::get_if<int>(&found->second);
    return number ? *number : 0;
}

} // namespace

Inspector::Inspector(const Stage& shared, const SaveValues& profile) : stage(shared) {
    for (const ItemBitType type : allBitTypes)
        owned.push_back({SaveKey::owned(type)});
    expectEdits(profile);
}

void Inspector::expectEdits(const SaveValues& edits) {
    // Edits without a version give nullopt, which does not equal 0, so the known bits stay. A
    // version of 0, or one that is not an int, drops them to 0.
    const bool becomesFreshInstall = intIn(edits, SaveKey::version) == 0;
    for (OwnedField& field : owned)
        field.bits = becomesFreshInstall ? 0 : intIn(edits, field.key).value_or(field.bits);
}

void Inspector::checkFrame() {
    checkLog();
    checkCoins(stage.game.store(), "the store");
    checkCoinsOnShow();
    checkItems(stage.game.store(), "the store");
}

void Inspector::checkSaveOnDisk() {
    const support::TemporaryFolder copy;
    std::filesystem::copy(stage.game.dataFolder().path(), copy.path());
    const KeyValueStore onDisk(copy.path());
    checkCoins(onDisk, "the save on disk");
    checkItems(onDisk, "the save on disk");
}

// Missing assets, animations, bones and translations all end up here.
void Inspector::checkLog() {
    for (const std::string& problem : stage.game.takeProblems())
        fail("the game complains: " + problem);
}

void Inspector::checkCoins(const KeyValueStore& store, std::string_view storeName) const {
    const int coins = stage.game.app().coins;
    if (const int stored = store.getInt(SaveKey::coins); stored != coins) {
        fail("the player has " + std::to_string(coins) + " coins, but " + std::string(storeName) +
             " holds " + std::to_string(stored));
    }
}

void Inspector::checkCoinsOnShow() {
    // The coin page pays at once, and shows it when the player is back from the browser.
    constexpr int longestLag = 5 * framesPerSecond;
    const FrontEndScene* menu = FrontEndScene::running();
    const std::string total = std::to_string(stage.game.app().coins);
    // The space keeps a total of 50 from matching a label that ends in 150. Having no menu or a
    // hidden label also resets the clock, so the lag counts from when a wrong total comes into
    // view.
    if (!menu || !menu->coinsLabel->baseLabel->isVisible() ||
        menu->coinsLabel->baseLabel->getString().ends_with(' ' + total))
        coinsLastShownRight = stage.diary.frames;
    else if (stage.diary.frames - coinsLastShownRight > longestLag)
        fail("the player has " + total + " coins, but the menu shows another total");
}

void Inspector::checkItems(const KeyValueStore& store, std::string_view storeName) {
    for (OwnedField& field : owned) {
        const int bits = store.getInt(field.key);
        // With 6 on record and 3 in the store, 6 & ~3 leaves 4, a lost bit. With 7 in the store
        // nothing is left, and 7 becomes the new minimum.
        if (const int lost = field.bits & ~bits; lost != 0) {
            fail(std::string(storeName) + " has lost the owned bits " + std::to_string(lost) +
                 " of " + field.key);
        }
        field.bits = bits;
    }
}

} // namespace soak
