/*
 * Draws the random device on which one game runs: its screen, language, edition, seed and save.
 * The functions take from the same Dice, so the order of the draws decides what a given seed
 * yields. The Diary records the screen, the language, the edition and the kind of profile. A save
 * is built in layers, in which nonsense values win over plausible ones.
 */
#include "tools/soak/Devices.h"

#include <algorithm>

namespace soak {

using namespace quorrin;

namespace {

/// One for each set of pictures and each band of aspects, and some between the bands.
constexpr auto commonScreens = std::to_array<engine::Size>({{1280, 720},
                                                            {1920, 1080},
                                                            {1024, 768},
                                                            {2048, 1536},
                                                            {2340, 1080},
                                                            {2160, 1080},
                                                            {1280, 800},
                                                            {800, 480},
                                                            {480, 320}});

engine::Size drawScreen(Dice& dice, Diary& diary) {
    const auto nameOf = [](engine::Size size) {
        return std::to_string(static_cast<int>(size.width)) + 'x' +
               std::to_string(static_cast<int>(size.height));
    };
    // Anything that the desktop host accepts
    const auto side = [&] {
        // Each call draws afresh: a third of the time 200, a third 8192, otherwise something from
        // 200 to 4000. Width and height are thus independent, and an odd screen may be 200 by
        // 8192.
        return static_cast<float>(dice.oneOf({200, 8192, dice.between(200, 4000)}));
    };

    const bool isCommon = dice.chance(0.85);
    const engine::Size size = isCommon ? dice.oneOf(commonScreens) : engine::Size{side(), side()};
    diary.note("the screen is " + nameOf(size));
    diary.sight("screens", isCommon ? nameOf(size) : "odd");
    return size;
}

/// Somebody who has played for a while, so that the late rewards are within one game's reach.
SaveValues drawVeteran(Dice& dice) {
    constexpr int highestCostume = 45;
    constexpr int codeOfFourStreakDays = 96731;
    const bool ownsEverything = dice.chance(0.15);
    // No page offers these, so only a profile can bring them into play.
    constexpr std::array unlisted{WeaponId::GoldenPistols, WeaponId::ShotgunHalloween,
                                  WeaponId::Xmas};
    const WeaponId weapon = dice.chance(0.4) ? dice.oneOf(unlisted) : dice.oneOf(weapons()).id;

    SaveValues save{
        {SaveKey::version, dice.oneOf({SaveKey::currentVersion, SaveKey::currentVersion - 1})},
        {SaveKey::coins, dice.oneOf({dice.between(0, 600), dice.between(0, 50'000)})},
        {SaveKey::singlePlayerRounds, dice.between(0, 30)},
        {SaveKey::killRewardLevel, dice.between(0, 6)},
        {SaveKey::killRewardProgress, dice.between(200, 299)},
        {SaveKey::onlineKillRewardLevel, dice.between(0, 1)},
        {SaveKey::onlineKillRewardProgress, dice.between(200, 299)},
        {SaveKey::streakDays, dice.oneOf({0, codeOfFourStreakDays})},
        {SaveKey::alerts, dice.chance(0.5)},
    };
    for (const ItemBitType type : allBitTypes) {
        const int bits = ownsEverything ? ~0 : dice.anyBits();
        save[SaveKey::owned(type)] = bits;
        // Two further random masks leave each owned bit set about one time in four, and never mark
        // an item new that is not owned.
        save[SaveKey::newItems(type)] = bits & dice.anyBits() & dice.anyBits();
        save[SaveKey::equipped(type)] = dice.between(0, highestCostume);
    }
    // Written after the loop, so that the chosen weapon replaces any costume number stored there.
    save[SaveKey::equipped(ItemBitType::Weapon)] = static_cast<int>(weapon);
    return save;
}

SaveValues drawProfile(Dice& dice, Diary& diary) {
    if (dice.chance(0.2)) {
        diary.sight("profiles", "fresh");
        return {};
    }
    // One profile in five is fresh. Of the rest, four in ten start from nonsense, which makes 0.8
    // * 0.4 = 32% of all.
    SaveValues save = dice.chance(0.4) ? drawNonsense(dice, diary) : SaveValues{};
    if (save.empty())
        diary.sight("profiles", "plausible");
    // merge keeps the keys already present, so the nonsense stands and the veteran only fills the
    // gaps.
    save.merge(drawVeteran(dice));
    return save;
}

} // namespace

GameOptions drawDevice(Dice& dice, Diary& diary) {
    using enum ScriptedHost::Edition;
    // Indexed by the edition's numeric value, so the names must follow the order of the
    // enumerators.
    constexpr std::array editionNames{"google", "publisher", "other"};

    // Braced initializers run in the order written, so the draws do too. Repeated choices are
    // weights: en and ja each come up 3 times in 8, Google 3 in 5.
    GameOptions device{.frame = drawScreen(dice, diary),
                       .language = dice.oneOf({"en", "en", "en", "ja", "ja", "ja", "ko", "zh"}),
                       .edition = dice.oneOf({Google, Google, Google, Publisher, Other}),
                       .seed = static_cast<std::uint32_t>(dice.anyBits()),
                       .save = drawProfile(dice, diary)};
    diary.sight("languages", device.language);
    diary.sight("editions", editionNames.at(static_cast<std::size_t>(device.edition)));
    return device;
}

SaveValues drawNonsense(Dice& dice, Diary& diary) {
    diary.sight("profiles", "nonsense");
    // Drawn once for the whole save, so about 5%, 30% or 90% of its keys get a bad value.
    const double share = dice.oneOf({0.05, 0.3, 0.9});
    SaveValues save;
    for (const std::string& key : SaveKey::allKeys()) {
        if (!dice.chance(share))
            continue;
        if (dice.chance(0.7))
            save[key] = dice.hostileInt();
        else
            save[key] = dice.chance(0.5) ? dice.hostileText() : std::to_string(dice.hostileLong());
    }
    return save;
}

} // namespace soak
