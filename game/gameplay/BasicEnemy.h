#pragma once

#include "game/gameplay/Fighter.h"

namespace quorrin {

class PlayerCharacter;

/// The gunman or thief of one panel. It waits off screen, slides in when it is spawned, and is
/// used again for the whole round. Its deaths are played by a second skeleton, so that the living
/// one is free at once.
class BasicEnemy : public Fighter {
public:
    enum class Loot { Coins, Item, RareItem };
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
    void lazorzMiniReset();

    // BasicEnemyDeaths.cpp
    void playDeathAnimation();
    void thiefDeath();
    void startDeath(const std::string& name, float secondsBeforeFading, float length);
    void clearDeathSkeleton();
    void showDeath(const std::string& name);
    void playLazorzDeathAnimWithName(const std::string& name);
    void sendLivingSkeletonAway();
    void resetDeath(float);
    void selectDeathParticle();
    void basicDeath();
    void paintballDeath();
    void explosiveDeath();
    void xmasDeath();
    void addPaintSpatter(engine::Color paint);
    void playHitSfx(const char* word, int first, int last);
    void announceItem(bool rare);

    engine::Emitter* weaponParticle = nullptr;
    engine::Emitter* secondParticle = nullptr; ///< Only for the weapons that explode.
    std::string weaponWord;                    ///< Ends a thief's death animations.
    engine::Vec2 startPos;
    engine::Vec2 endPos;
    int hitsLeft = 1;
    int deathIndex = 0;
    int frameCount = 0;
    float lastFrameTime = 0;
};

} // namespace quorrin
