#pragma once

#include "engine/scene/Layer.h"

namespace quorrin {

/// A scene for trying things out, which the game never opens: four buttons that jump straight to a
/// round, an online match, the leaderboards and a video.
class TitleScene : public engine::Layer {
public:
    /// The buttons' tags.
    enum class Button { Round = 1, OnlineMatch, Leaderboards, Video };

    static engine::Scene* createScene();
    bool init() override;

    bool buttonPressed(Button pressed);
    void goToGameScene(float);
    void goToMultiScene(float);
    /// Shows the leaderboards, whatever its name says.
    void showUnityAd(float);
    void showAdColonyAd(float);

private:
    void addTitle();
    void addButtons();
    void addStickman();
    void addBackground();
    engine::Node* makeSquaredPaper() const;

    engine::Size visibleSize;
    float uiScale = 1;
};

} // namespace quorrin
