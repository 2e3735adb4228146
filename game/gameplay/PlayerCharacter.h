#pragma once

#include "game/gameplay/Fighter.h"

#include <array>

namespace quorrin {

class BasicEnemy;
class EquipperNode;

/// The player's stickman in the middle of the round. It only shows what the round has decided:
/// the shots with their effects, the shame of the third miss, and the death.
class PlayerCharacter : public Fighter {
public:
    static constexpr auto eyesBone = "glasses"; ///< What the enemies' projectiles fly at.

    /// Builds and dresses the figure.
    void setup();

    /// Turns to one panel or two, and fires. `second` may be `noPanel`.
    void playAnimationWithTouches(int first, int second);
    void playReadyAnimation();
    void playDishonourAnimation();

    /// Dies by the enemy of that panel.
    void shotBy(int panel);
    /// An enemy's laser beam is on its way: that death waits for it.
    void lazorzParticleOnPlayer();
    /// One spray of an automatic weapon, which follows the wound. No weapon's row chooses it.
    void crossbowDeath();
    /// The letter of the panel diagonally opposite; empty for a number that is no panel.
    static std::string getOppositeLetterAppendage(int panel);

    /// Null for a number that is no panel.
    BasicEnemy* getEnemy(int panel) const { return isPanel(panel) ? enemies[panel] : nullptr; }
    /// Advances the figure and its after-images by hand.
    void updateAllSprites(float seconds);

    void pause() override;
    void resume() override;

    // Set by the round. A shot that hits nobody flies to where its tap was.
    std::array<BasicEnemy*, panelCount> enemies{};
    engine::Vec2 firstTapPos;
    engine::Vec2 secondTapPos;

    bool alive = true;
    std::string skeletonFile;
    engine::Skeleton* afterImage1 = nullptr;
    engine::Skeleton* afterImage2 = nullptr;
    engine::Skeleton* afterImage3 = nullptr;
    EquipperNode* equipper = nullptr; ///< Dresses the figure and its after-images.

private:
    enum class Muzzle { Left, Right };

    // PlayerCharacter.cpp
    std::array<engine::Skeleton*, 3> afterImages() const {
        return {afterImage1, afterImage2, afterImage3};
    }
    void buildSkeletons();
    std::string modifyAnimName(const std::string& name) const { return name + weaponWord; }
    void playAnimation(LanePair lanes);
    void matrixEffect();
    static void matrixEffectFinish(engine::Node& ghost);
    std::string drawDishonourAnimation() const;
    void forceDishonourAnimation(float);

    // PlayerCharacterShots.cpp
    void buildShotEmitters();
    void playShotEffect(LanePair lanes, int firstPanel);
    void lazorzAnimation(LanePair lanes, int firstPanel);
    void lazorzSingleShot(Muzzle muzzle, int panel, engine::Vec2 tap);
    void lazorzParticleWithEnemy(int panel, engine::Vec2 place);
    void rocketsMuzzleFlash();
    void rocketsProjectile(int panel);
    void minigunBulletCasing(bool leftSideShot);
    void blunderbussSmokeParticle();
    /// Null when a shot at that panel is going to miss; otherwise the shot flies `atEnemy`.
    const BasicEnemy* targetIn(int panel) const;
    void addSparks(const std::string& file, engine::Vec2 place);

    // PlayerCharacterDeaths.cpp
    void playDeathAnimation(int panel);
    void particleDeath();
    engine::Emitter& addSpray(std::string_view word, int sprayDepth);
    void pistolDeath();
    void paintballDeath();
    void shotgunDeath();
    void rocketsDeath();
    void handcannonsDeath();
    void explosiveDeath(std::string_view blastWord, std::string_view sprayWord);
    void lazorzParticleTrigger();

    std::string weaponWord;  ///< Ends the name of every animation; empty for the pistols.
    std::string currentAnim; ///< What the next after-image shows.
    engine::Skeleton* nextAfterImage = nullptr; ///< The ghost that the next shot leaves.
    int afterImageCycle = 1;                    ///< Picks the one after it, 1 to 3.
    engine::Emitter* shotEmitter1 = nullptr;
    engine::Emitter* shotEmitter2 = nullptr; ///< The minigun's second, which takes turns.
    int effectCounter = 0;                   ///< The minigun's: which of the two is next.
    float effectScale = 1;
    int shotByLane = noPanel;
};

} // namespace quorrin
