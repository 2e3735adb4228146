#pragma once

#include "engine/skeleton/Skeleton.h"

#include <string>

namespace quorrin {

class DoubleLabel;

/// A round, animated button that gets shot when it is tapped. The screen that owns it tests the
/// tap, calls `shot` and acts, usually once the shot has been seen.
class ShootButton : public engine::Skeleton {
public:
    static constexpr float shotSeconds = 0.25f;

    using Skeleton::Skeleton;
    static ShootButton* createWithFile(std::string_view jsonFile, std::string_view atlasFile,
                                       float loadScale);
    static ShootButton* createWithData(engine::SkeletonDataPtr skeletonData);

    /// Starts the idle animation. With `returnsToIdle` it starts again after each shot.
    void setButtonDetails(engine::Color shotColour, std::string idleAnimation, bool returnsToIdle);
    void playDefaultAnim();
    const std::string& getDefaultAnimation() const { return defaultAnimation; }

    // Hit tests, for a point in the parent's space
    /// A circle as wide as the button is now.
    bool pointCircleCollision(engine::Vec2 point) const;
    /// A circle as wide as the button's shadow, whatever sticks out of it.
    bool customBoundingBoxCircle(engine::Vec2 point) const;

    /// The bullet hole, the sparks and the sound, at a point of the screen.
    void shot(engine::Vec2 point);

    /// Makes the NEW badge, hidden.
    void createNewLabel();
    /// Shows that badge, blinking.
    void addNewLabel();
    /// Replaces the icon by a bobbing text.
    void overwriteLabel(std::string_view text);

private:
    bool isWithin(float radius, engine::Vec2 point) const;
    void addShotEffect(engine::Node* effect, engine::Vec2 point, int effectDepth);

    engine::Color effectColour;
    std::string defaultAnimation;
    bool returnToDefault = false;
    DoubleLabel* newLabel = nullptr;
};

/// An idling button at the screen's scale.
ShootButton* makeButton(std::string_view jsonFile, engine::Color shotColour,
                        std::string idleAnimation, bool returnsToIdle);

} // namespace quorrin
