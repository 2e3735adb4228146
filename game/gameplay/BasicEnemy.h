#pragma once

#include "game/gameplay/Fighter.h"

namespace quorrin {

class PlayerCharacter;

/// What a thief pays when he is shot.
enum class Loot { Coins, Item, RareItem };

/// The gunman or thief of one panel. It waits off screen, slides in when it is spawned, and is
/// used again for the whole round. Its deaths are played by a second skeleton, so that the living
/// one is free at once.
class BasicEnemy : public Fighter {
public:
    enum class AimState { Arriving, Aiming, Fired };

    // Building. Each of these leaves the enemy waiting.
    void setupWithPanel(int ownPanel, bool thief);
    /// Rebuilds only if the enemy is of the other kind.
    void makeThief(bool thief);
    void rebuildAsThief() { rebuild(true); }
    void rebuildAsNormalEnemy() { rebuild(false); }

    /// A gunman arrives, aims and fires; a thief arrives, idles and leaves.
    void spawnIn();
    /// Arrives and waits to be shot.
    void spawnInTute();
    /// Back to waiting.
    void reset(float = 0);
    /// Another enemy has ended the round.
    void gameover();

    bool canBeHit() const { return isActive && hitsLeft > 0; }
    /// Takes a shot at this enemy's panel. False when it was a miss.
    bool hasBeenHit();

    /// Its panel's letter, which ends the names of its particle files.
    std::string getLetterAppendage() const { return panelLetter(panel); }

    // What the round announces shortly after a thief has fallen: coins, an item, a rare item.
    void thiefItemSfx1(float);
    void thiefItemSfx2(float) { announceItem(false); }
    void thiefItemSfx3(float) { announceItem(true); }

    void pause() override;
    void resume() override;
    void update(float seconds) override;

    int panel = noPanel;
    bool isThief = false;
    Loot lootKind = Loot::Coins;
    bool questTarget = false; ///< Wears the Halloween skin that the seasonal quest counts.

    bool isActive = false; ///< On screen, and so in the way of the panel's next spawn.
    AimState aimState = AimState::Arriving;
    bool laserDeathPending = false; ///< Hit, but standing until the beam has arrived.
    float reactionTime = 0;         ///< Seconds from the last spawn to its kill.

    // Set by the round
    float moveTime = 0.5f;
    float shotDelay = 1.5f; ///< From arriving to firing.
    PlayerCharacter* player = nullptr;

    engine::Skeleton* deathSkeleton = nullptr;

private:
    /// In seconds from the kill.
    struct DeathTimes {
        float fading;
        float over;
    };

    // BasicEnemyBuild.cpp
    void rebuild(bool thief);
    void destroyGraphics();
    void buildSkeletons(const std::string& word);
    void choosePositions();
    void buildParticles();
    void applyHalloweenSkin();

    // BasicEnemy.cpp
    void playEntryAnimation(float);
    void finishedMove(float);
    void playAimAnimation(float);
    void thiefExit(float);
    void shotReady(float);
    void addCelebrationAnimation();
    void rocketsShot();
    void projectileShot();
    void kill();
    void rearm();
    void lazorzMiniReset();
    void sendLivingSkeletonAway();

    // BasicEnemyDeaths.cpp
    void playDeathAnimation();
    void thiefDeath();
    void startDeath(const std::string& name, DeathTimes times);
    void clearDeathSkeleton();
    void showDeath(const std::string& name);
    void playLazorzDeathAnimWithName(const std::string& name);
    void resetDeath(float);
    void announceItem(bool rare);

    // BasicEnemyWounds.cpp
    void selectDeathParticle();
    void basicDeath();
    void paintballDeath();
    void lazorzDeath() {} ///< Nothing: the player's beam brings its own sparks.
    void rocketsDeath();
    void handcannonsDeath() { rocketsDeath(); } ///< Only its particles and its sound differ.
    void xmasDeath();
    void addPaintSpatter(engine::Color paint);
    void playHitSfx(int variations, const char* word) { playHitSfxFullRange(1, variations, word); }
    void playHitSfxFullRange(int first, int last, const char* word);

    engine::Emitter* weaponParticle = nullptr;
    engine::Emitter* secondParticle = nullptr; ///< Only for the weapons that explode.
    std::string weaponWord;                    ///< Ends a thief's death animations.
    std::string entryDeathPrefix;              ///< Begins a gunman's, until he aims.
    std::string aimDeathPrefix;
    engine::Vec2 startPos; ///< Where it waits, off screen.
    engine::Vec2 endPos;
    int hitsLeft = 1;
    int deathIndex = 0; ///< The number of its last death as a gunman.
    int frameCount = 0; ///< Since the spawn.
    float lastFrameTime = 0;
};

} // namespace quorrin
