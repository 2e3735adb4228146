/*
 * Checks how enemies arrive, fire, flee and die, how the player aims, shoots and dies, and how
 * costumes are put on a figure. Most tests start a quiet round, bring an enemy to a numbered
 * panel, tap it and then count frames until a state is reached, so the expected numbers are
 * timings at 60 frames a second. Panels 0 to 2 are on the left and 3 to 5 on the right, from top
 * to bottom, and animation names call them A to F. Counts of child nodes taken before a shot serve
 * as the baseline for what the shot adds and must clear away again.
 */
#include "tests/game/gameplay/RoundTest.h"

#include "engine/particles/Emitter.h"
#include "engine/scene/Sprite.h"
#include "game/gameplay/EquipperNode.h"

#include <cmath>

namespace quorrin {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::MatchesRegex;

// Reads track 0 and returns a copy, which stays valid when the figure moves on to another
// animation. The figure must not be null.
std::string animationOf(const Skeleton* figure) {
    return std::string(figure->getAnimation(0));
}

using Enemies = RoundTest;

TEST_F(Enemies, AGunmanArrivesAimsAndFires) {
    startQuietRound();
    // Has to be set before the enemy is brought, since the arrival below is timed by it: 0.5 s is
    // 30 frames.
    round().enemies[4]->moveTime = 0.5f;
    const BasicEnemy& gunman = game.bringEnemy(4);
    EXPECT_GT(gunman.skeleton->getBoundingBox().x, 1280);

    EXPECT_EQ(framesUntil([&] { return gunman.skeleton->getPosition() == Vec2{1280, 360}; }), 30);
    EXPECT_EQ(framesUntil([&] { return animationOf(gunman.skeleton) == "aim"; }), 30);
    // From arrival to shot the gunman takes 30 + 30 + 60 = 120 frames, or 2 s.
    EXPECT_EQ(framesUntil([&] { return round().roundOver; }), 60);
    EXPECT_EQ(animationOf(gunman.skeleton), "fire");
    EXPECT_EQ(playerAnimation(), "shotE");
    game.wait(0.6);
    EXPECT_THAT(animationOf(gunman.skeleton), MatchesRegex("celebration[1-6]"));
}

TEST_F(Enemies, OfTwoDueTogetherOnlyOneFiresAndTheOtherFades) {
    startQuietRound();
    const BasicEnemy& first = game.bringEnemy(0);
    const BasicEnemy& second = game.bringEnemy(5);
    game.loseRound();
    game.wait(0.5);
    EXPECT_EQ(game.sounds().count("enemyFire"), 1);
    // Either of the two may be the one that fires. The sum holds in both cases, with one figure
    // fully shown and the other at 0.
    EXPECT_EQ(first.skeleton->getOpacity() + second.skeleton->getOpacity(), opaque);
}

TEST_F(Enemies, AThiefLeavesWithoutFiringAndCanBeShotUntilHeHasGone) {
    startQuietRound();
    const BasicEnemy& thief = game.bringEnemy(2, true);
    // The exit starts after 82 frames, and for the 12 frames it lasts the thief can still be hit.
    EXPECT_EQ(framesUntil([&] { return animationOf(thief.skeleton) == "exit"; }), 12 + 70);
    EXPECT_EQ(framesUntil([&] { return !thief.canBeHit(); }), 12);
    game.wait(3);
    EXPECT_FALSE(round().roundOver);
}

TEST_F(Enemies, DieAccordingToWhatTheyWereDoing) {
    struct Case {
        WeaponId weapon;
        int panel;
        bool thief;
        double seconds;
        const char* death;
    };
    using enum WeaponId;
    // Only the first row has to name Case, because the list's element type is deduced from it.
    for (const Case& kill : {Case{Pistols, 0, false, 0.3, "shotEntry[1-3]"},
                             {Pistols, 0, false, 1, "shotAim[1-3]"},
                             {Xmas, 0, false, 1, "shot[1-7]"},
                             {GoldenPistols, 1, true, 0.3, "shotCoin"},
                             {Tommygun, 4, true, 0.3, "shotCoinFlippedUzi"},
                             {JungleAK, 2, true, 0.3, "shotCoinAK47"}}) {
        startQuietRound(kill.weapon);
        const BasicEnemy& enemy = game.bringEnemy(kill.panel, kill.thief);
        game.wait(kill.seconds);
        // Taken before the tap, because the death is played by a second skeleton that must appear
        // exactly here, even when the enemy was still on his way in.
        const Vec2 place = enemy.skeleton->getPosition();
        game.tapPanel(kill.panel);

        EXPECT_THAT(animationOf(enemy.deathSkeleton), MatchesRegex(kill.death));
        EXPECT_EQ(enemy.deathSkeleton->getPosition(), place);
        // A gunman frees his panel within the tap itself, so the count is 0. A thief holds his for
        // 75 frames while he falls.
        EXPECT_EQ(framesUntil([&] { return !enemy.isActive; }), kill.thief ? 75 : 0);
        game.wait(0.31);
        EXPECT_EQ(enemy.deathSkeleton->getOpacity(), 0);
    }
}

TEST_F(Enemies, ALaserKillStandsUntilTheBeamArrivesAndCanBeHitAgainMeanwhile) {
    startQuietRound(WeaponId::Lazorz);
    BasicEnemy& enemy = shootNewEnemy(3);
    EXPECT_TRUE(enemy.skeleton->isVisible());
    EXPECT_TRUE(enemy.hasBeenHit());
    // The enemy was shot as soon as he was brought, so no reaction time had built up.
    EXPECT_EQ(enemy.reactionTime, 0);

    // The enemy gives way to his death figure after 3 frames, and the hit is heard 3 frames after
    // that, 6 after the shot.
    EXPECT_EQ(framesUntil([&] { return !enemy.isActive; }), 3);
    EXPECT_EQ(enemy.deathSkeleton->getOpacity(), opaque);
    EXPECT_EQ(framesUntil([&] { return game.sounds().count("enemyHitLazorz") == 1; }), 3);
}

TEST_F(Enemies, ABurstIsFiveSpraysThatGoWithTheDeath) {
    startQuietRound(WeaponId::Minigun);
    // An enemy has emitters of his own, so they are counted before the shot and only the surplus
    // is taken for the burst.
    const auto ownEmitters = childrenOf<Emitter>(*round().enemies[1]).size();
    const BasicEnemy& enemy = shootNewEnemy(1);
    game.wait(0.25);
    EXPECT_EQ(childrenOf<Emitter>(enemy).size(), ownEmitters + 5);
    // This brings the time since the shot to 0.35 s, by which the death has faded and must have
    // taken its sprays along.
    game.wait(0.1);
    EXPECT_EQ(childrenOf<Emitter>(enemy).size(), ownEmitters);
    EXPECT_EQ(game.sounds().count("enemyHit"), 0);
}

TEST_F(Enemies, ARebuildLeavesNothingBehindEvenDuringADeath) {
    for (const WeaponId weapon :
         {WeaponId::Rockets, WeaponId::Handcannons, WeaponId::Uzi, WeaponId::Pistols}) {
        startQuietRound(weapon);
        // The count of a fresh enemy is the measure: a spray or figure left over from the death
        // would make the final count larger.
        const auto parts = round().enemies[0]->getChildren().size();
        BasicEnemy& enemy = shootNewEnemy(0);
        // Called straight after the shot, while the death is still playing, which is when
        // leftovers are most likely.
        enemy.rebuildAsThief();
        game.wait(0.1);
        enemy.rebuildAsNormalEnemy();
        EXPECT_EQ(enemy.getChildren().size(), parts) << figureWord(weapon);
    }
}

TEST_F(Enemies, PaintStaysOnThePageForAWhile) {
    startQuietRound(WeaponId::Paintball);
    BasicEnemy& enemy = game.bringEnemy(4);
    const auto sprites = childrenOf<Sprite>(enemy).size();
    game.wait(0.25);
    game.tapPanel(4);
    game.wait(15);
    // Must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_GT(childrenOf<Sprite>(enemy).size(), sprites);
    const Sprite* splatter = childrenOf<Sprite>(enemy).front();
    EXPECT_THAT(splatter->getFrameName(), testing::StartsWith("splatter"));
    EXPECT_EQ(splatter->getDepth(), -50); // Under the figure and all its sprays.
    EXPECT_EQ(splatter->getOpacity(), opaque);
    // Panel 4 is on the right, so the paint has to land in the right half of a page 1280 wide.
    EXPECT_THAT(splatter->getPositionX(), testing::AllOf(testing::Gt(640), testing::Le(1280)));
    EXPECT_EQ(game.sounds().count("enemyHitPistol"), 1);
    EXPECT_EQ(game.sounds().count("enemyHitPaintball"), 1);
    // The paint is still there 15 s after the shot and has to be gone after 25 s.
    game.wait(10);
    EXPECT_EQ(childrenOf<Sprite>(enemy).size(), sprites);
}

TEST_F(Enemies, OnlyHalloweenGunmenOnTopCountForTheQuest) {
    startQuietRound(WeaponId::ShotgunHalloween);
    for (int kill = 0; kill < 20; ++kill)
        shootNewEnemy(1);
    EXPECT_EQ(round().questKills, 0);
    for (int kill = 0; kill < 20; ++kill)
        shootNewEnemy(3);
    // Only some of the gunmen at panel 3 count, so the test sets bounds: 0 would mean that none
    // did, and 20 that the kind of gunman made no difference.
    EXPECT_THAT(round().questKills, testing::AllOf(testing::Gt(0), testing::Lt(20)));
}

class Player : public RoundTest {
protected:
    /// Where the beams that are in flight end, that of the left gun first.
    std::vector<Vec2> beamEnds() {
        // Holding a reference keeps each beam readable after the round has dropped it on arrival.
        std::vector<Ref<Sprite>> beams;
        for (Sprite* sprite : childrenOf<Sprite>(round())) {
            if (sprite->getFrameName() == "stickmanLazor.png")
                beams.push_back(retain(sprite));
        }
        // A beam flies for 3 frames, so after this wait its position is where it ended.
        game.wait(0.05);
        std::vector<Vec2> ends(beams.size());
        std::ranges::transform(beams, ends.begin(), &Sprite::getPosition);
        return ends;
    }

    // Accepts a point less than one unit away, which allows for rounding along the flight. The
    // place is captured by value, as the matcher outlives this call.
    static auto isAt(Vec2 place) {
        return testing::Truly(
            [place](Vec2 point) { return std::hypot(point.x - place.x, point.y - place.y) < 1; });
    }
};

TEST_F(Player, NeverSeemsToAimAtAPanelAboveTheOneShot) {
    for (const WeaponId weapon : {WeaponId::Pistols, WeaponId::Magnum, WeaponId::Shotgun}) {
        startQuietRound(weapon);
        // The muzzle need not lie on the barrel's line, so angles are compared with each other.
        // A single gun is the left one.
        const auto aim = [this](int panel) {
            const Skeleton& figure = *round().player->skeleton;
            const bool left = isLeftPanel(panel) || round().weapon.singleTarget;
            const std::string side = left ? "left" : "right";
            const Vec2 gun = *figure.boneWorldPosition(side + " gun");
            const Vec2 muzzle = *figure.boneWorldPosition(side + " muzzleflash");
            // Taking the absolute horizontal distance folds the right side onto the left, so that
            // angles of both guns can be compared.
            return std::atan2(muzzle.y - gun.y, std::abs(muzzle.x - gun.x)) * 180 /
                   std::numbers::pi;
        };
        // Holds the angle at which the gun settles one second after a shot at each panel.
        std::array<double, panelCount> resting{};
        for (int panel = 0; panel < panelCount; ++panel) {
            shootNewEnemy(panel);
            game.wait(1);
            resting[panel] = aim(panel);
        }
        // Panels 0 and 3 are left out because they are the top ones. For the others, panel - 1 is
        // the one above on the same side.
        for (const int panel : {1, 2, 4, 5}) {
            shootNewEnemy(panel);
            // The step comes after the check, so frame 0 is the pose in the very moment of the
            // shot.
            for (int frame = 0; frame < 30; ++frame, game.step()) {
                const double angle = aim(panel);
                // If panel 1 settled at 10 degrees and panel 0 at 30, an angle of 18 would pass,
                // being 8 away from its own and 12 from the other, while 22 would fail.
                EXPECT_LT(std::abs(angle - resting[panel]), std::abs(angle - resting[panel - 1]))
                    << static_cast<int>(weapon) << ' ' << panelLetter(panel) << " frame " << frame;
            }
        }
    }
}

TEST_F(Player, EachBeamGoesForItsOwnPanel) {
    startQuietRound(WeaponId::Lazorz);
    const BasicEnemy& enemy = game.bringEnemy(4);
    game.wait(0.5);
    game.tapPanels(4, 1);
    // Read before beamEnds(), which lets frames pass in which the enemy dies. Panel 1 is empty, so
    // the beam for it goes to the panel's centre.
    const Vec2 target = *enemy.skeleton->boneWorldPosition("target");
    EXPECT_THAT(beamEnds(), ElementsAre(isAt(game.panelCentre(1)), isAt(target)));
    EXPECT_EQ(childrenOf<Emitter>(round()).size(), 1u); // Only the hit makes sparks.

    game.tapPanels(3, 4);
    // With both panels on the right, the left gun takes the lower one, and both are empty by now.
    EXPECT_THAT(beamEnds(), ElementsAre(isAt(game.panelCentre(4)), isAt(game.panelCentre(3))));
}

TEST_F(Player, ABeamDoesNotChaseAFallenThiefOffTheScreen) {
    startQuietRound(WeaponId::Lazorz);
    shootNewEnemy(0, true);
    // After 30 of his 75 frames the thief is still active and falling, so the second tap finds him
    // there.
    game.wait(0.5);
    game.tapPanel(0);
    EXPECT_THAT(beamEnds(), ElementsAre(isAt(game.panelCentre(0))));
}

TEST_F(Player, AMissingBoneCostsTheShotOnlyItsEffect) {
    // Both weapons must have a projectile, since it is dereferenced below.
    for (const WeaponId weapon : {WeaponId::Lazorz, WeaponId::Rockets}) {
        startQuietRound(weapon);
        PlayerCharacter& player = *round().player;
        player.skeleton = childrenOf<Skeleton>(round()).front(); // A reaction tag has no muzzle.
        shootNewEnemy(4);

        EXPECT_EQ(round().kills, 1);
        EXPECT_EQ(game.countSprites(player.weapon.projectile->playerFrame), 0);
        // Also true when there are no emitters at all, so an effect that was never made passes as
        // well as one that has ended.
        EXPECT_TRUE(std::ranges::all_of(childrenOf<Emitter>(player), &Emitter::isFinished));
        EXPECT_THAT(game.log().takeWarnings(),
                    testing::Contains(testing::HasSubstr("muzzleflash")));
    }
}

TEST_F(Player, DiesWithTheSpraysOfItsWeaponWhichAreLargerFromBelow) {
    struct Case {
        WeaponId weapon;
        int panel;
        // One depth for each expected spray, in child order. An empty list means that the death
        // has no spray.
        std::vector<int> depths;
        float size;
    };
    using enum WeaponId;
    for (const Case& death : {Case{Pistols, 0, {-10}, 1},
                              {Xmas, 2, {-10}, 1.175f},
                              {Ninjastars, 4, {2}, 1},
                              {Paintball, 5, {2}, 1.175f},
                              {Sniper, 1, {-10}, 0.8f},
                              {Magnum, 3, {-10}, 1},
                              {Slingshot, 1, {1, 2}, 1},
                              {Handcannons, 1, {1, 2}, 1},
                              {Uzi, 1, {-10, -10, -10, -10, -10}, 1},
                              {Lazorz, 1, {}, 1}}) {
        SCOPED_TRACE(figureWord(death.weapon));
        startQuietRound(death.weapon);
        round().player->shotBy(death.panel);
        game.wait(0.5);

        const auto sprays = childrenOf<Emitter>(*round().player);
        // Has to stop the test on a mismatch, because the loop indexes both lists together.
        ASSERT_EQ(sprays.size(), death.depths.size());
        for (std::size_t i = 0; i < sprays.size(); ++i) {
            EXPECT_EQ(sprays[i]->getDepth(), death.depths[i]);
            // For Xmas from panel 2 this gives 1.175 * 1.2 = 1.41 times the UI scale, for the
            // Sniper 0.8 * 1.2 = 0.96.
            EXPECT_FLOAT_EQ(sprays[i]->getScaleX(), death.size * 1.2f * app().uiScale);
        }
    }
}

TEST_F(Player, DiesByLaserOnlyWhenTheBeamArrives) {
    startQuietRound(WeaponId::Lazorz);
    game.bringEnemy(2);
    game.loseRound();
    EXPECT_EQ(game.countSprites("enemyLazor.png"), 1);
    EXPECT_EQ(framesUntil([&] { return playerAnimation() == "shotCLazorz"; }), 6);

    // A shooting pose asked for after death must not replace the death animation.
    round().player->playAnimationWithTouches(0, noPanel);
    EXPECT_EQ(playerAnimation(), "shotCLazorz");
}

TEST_F(Player, LeavesAFadingAfterImageOfItsLastPose) {
    startQuietRound();
    shootNewEnemy(0);
    shootNewEnemy(5);
    game.step(2);
    const Skeleton* ghost = round().player->afterImage1; // The first shot took the third.
    EXPECT_EQ(animationOf(ghost), "A");
    // The image is already fading after two frames, hence the tolerance.
    EXPECT_NEAR(ghost->getOpacity(), 85, 5);
    game.wait(0.3);
    EXPECT_EQ(ghost->getOpacity(), 0);
}

class Outfit : public RoundTest {
protected:
    /// The weapon's animation, then what each slot shows.
    std::string dressIn(const EquippedItems& items) {
        // Works on the same figure each time, so whatever an earlier outfit left behind would show
        // in the result.
        dresser->equipAll(items, *figure);
        return animationOf(figure.get()) + costumeOf(*figure);
    }

    // Neither node is given a parent here, so these references are what keep them alive.
    Ref<Skeleton> figure =
        retain(create<Skeleton>(app().getSkeletonData("stickmanPistols.json", "s1.atlas")));
    Ref<EquipperNode> dresser = retain(create<EquipperNode>());
};

TEST_F(Outfit, ReplacesWhatWasWornAndCopesWithAnyIndex) {
    const std::string plain = "ready - - - GLASSESstickman - - leftFoot leftFoot";
    EXPECT_EQ(dressIn({}), plain);

    // Some items fill two slots: the scarf has a front and a back, and the shoes one attachment
    // for each foot.
    const std::string dressed = "readyJUNGLEAK HATfedoraGreen HAIRBrusk FACEwarpaint - TORSOscarf "
                                "TORSOscarfBack SHOESmuddyFeet SHOESmuddyFeet";
    EXPECT_EQ(dressIn({30, 32, 39, 31, 42, 27, WeaponId::JungleAK}), dressed);
    // An index of -1 shows the same as the row above in every field, while the larger numbers in
    // the next row fall back to the plain figure.
    EXPECT_EQ(dressIn({-1, -1, -1, -1, -1, -1, WeaponId{-1}}), dressed);
    EXPECT_EQ(dressIn({31, 33, 40, 32, 43, 42, WeaponId{25}}), plain);

    // The scarf fills both torso slots but the wings only the back one, so the front has to be
    // emptied again.
    dressIn({.torso = 27});
    EXPECT_EQ(dressIn({.torso = 1, .weapon = WeaponId::GoldenPistols}),
              "readyGoldenPistols - - - GLASSESstickman - TORSOangelWings leftFoot leftFoot");
}

TEST_F(Outfit, AHatLeavesTheHairAsItIs) {
    constexpr int zorbel = 20, cap = 1, crown = 4, beanie = 33;
    dressIn({.hair = zorbel});
    const float standing = figure->getAttachment("hair")->size.height;
    for (const int hat : {cap, crown, beanie, 0}) {
        // Puts on the hat alone. With equipAll() the hair would be set anew each time, which could
        // hide a change made by the hat.
        dresser->equipHat(hat, *figure);
        const auto shown = figure->getAttachment("hair");
        ASSERT_TRUE(shown) << hat;
        EXPECT_EQ(shown->name, "HAIRzorbelBlue");
        EXPECT_EQ(shown->size.height, standing) << hat;
    }
}

} // namespace
} // namespace quorrin
