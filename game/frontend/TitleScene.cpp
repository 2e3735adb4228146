/*
 * Builds a test screen in which four skeleton buttons stand over a squared-paper background,
 * together with a TitleLayer. init reads the screen size and scale, which the add methods then
 * use. A touch runs from a button's listener to buttonPressed, which schedules one of four
 * callbacks half a second later: two replace the running scene, the others show the scores or a
 * video ad. The background is drawn when no stored picture exists and loaded from the file
 * otherwise.
 */
#include "game/frontend/TitleScene.h"

#include "engine/core/Engine.h"
#include "engine/files/Files.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/LineDrawing.h"
#include "engine/text/Label.h"
#include "game/app/AssetFiles.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/GameCenterVantrel.h"
#include "game/frontend/TitlePages.h"
#include "game/gameplay/GameScene.h"
#include "game/matches/MultiScene.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr float actionDelay = 0.5f;
constexpr int backgroundDepth = -2000;
constexpr int stickmanDepth = -1;
constexpr auto backgroundFile = "mainBg.png";
constexpr Color gridInk{144, 221, 225};
constexpr float gridSpacing = 75;
constexpr int linesPerThickLine = 10;

struct TestButton {
    TitleScene::Button tag;
    const char* animation;
    Vec2 place; ///< In fractions of the screen.
    float scale;
};

// clang-format off
constexpr auto testButtons = std::to_array<TestButton>({
    {TitleScene::Button::Round,        "play",      {0.33f, 0.6f}, 1},
    {TitleScene::Button::OnlineMatch,  "back",      {0.66f, 0.6f}, 1},
    {TitleScene::Button::Leaderboards, "settings",  {0.33f, 0.3f}, 0.5f},
    {TitleScene::Button::Video,        "customise", {0.66f, 0.3f}, 0.5f},
});
// clang-format on

float titleFontSize(float screenWidth) {
    // The two exact widths come first, since both would also pass the last test: 2208 gives 72,
    // while 2209 gives 48 and 480 gives 24.
    if (screenWidth == 2048)
        return 96;
    if (screenWidth == 2208)
        return 72;
    return screenWidth > 480 ? 48 : 24;
}

} // namespace

Scene* TitleScene::createScene() {
    auto* scene = create<Scene>();
    scene->addChild(create<TitleScene>());
    return scene;
}

bool TitleScene::init() {
    GameApp& app = GameApp::get();
    app.showTutorial = true;
    // Has to come before the add methods, which place and scale things by visibleSize and uiScale.
    visibleSize = Engine::get().visibleSize();
    uiScale = app.uiScale;

    addTitle();
    addButtons();
    addStickman();
    addChild(create<TitleLayer>());
    addBackground();
    return true;
}

void TitleScene::addTitle() {
    auto* title = create<Label>(
        loadTrueTypeFont("fonts/Marker Felt.ttf", titleFontSize(visibleSize.width)), "Title Scene");
    title->setPosition({0.5f * visibleSize.width, visibleSize.height - heightOf(*title)});
    title->setColor(black); // The paper is white.
    addChild(title);
}

void TitleScene::addButtons() {
    for (const TestButton& entry : testButtons) {
        auto* button = create<Skeleton>("button.json", AssetFile::figureAtlas, uiScale);
        button->setAnimation(0, entry.animation, true);
        // The table holds fractions, so on a 1000 by 800 screen the first button lands at (330,
        // 480).
        button->setPosition(
            {entry.place.x * visibleSize.width, entry.place.y * visibleSize.height});
        button->setScale(entry.scale);
        addChild(button, 0, entry.tag);
        // A touch outside this button's box returns false and changes nothing. One inside starts
        // the shot animation at once, ahead of the delayed action, and returns buttonPressed's
        // answer, which is true for each button.
        button->addTouchListener([this, button, which = entry.tag](Vec2 location) {
            if (!button->getBoundingBox().contains(location))
                return false;
            button->setAnimation(0, "shot", false);
            return buttonPressed(which);
        });
    }
}

void TitleScene::addStickman() {
    auto* stickman = create<Skeleton>("stickman.json", AssetFile::figureAtlas, uiScale);
    stickman->setAnimation(0, "ready", true);
    // Moves the animation on by a second, so that the figure is already posed when it is scaled.
    stickman->update(1);
    scaleToHeight(*stickman, 0.8f * visibleSize.height);
    stickman->setPosition({0.3f * visibleSize.width, 0.4f * visibleSize.height});
    addChild(stickman, stickmanDepth);
}

/// Drawn once, and kept as a picture for the next time.
void TitleScene::addBackground() {
    const Files& files = Engine::get().files();
    if (files.writableFileExists(backgroundFile)) {
        addSprite(*this, files.writablePath() + backgroundFile, visibleSize.centre(),
                  backgroundDepth);
        return;
    }
    // The same node serves twice: it is shown as the background now and rendered into the picture
    // for later.
    Node* paper = makeSquaredPaper();
    addChild(paper, backgroundDepth);
    const PixelSize size{static_cast<int>(visibleSize.width), static_cast<int>(visibleSize.height)};
    RenderTarget(size, {paper}).saveToFile(backgroundFile);
}

Node* TitleScene::makeSquaredPaper() const {
    auto* grid = create<LineDrawing>();
    const auto rule = [&](Vec2 across, float extent, Vec2 along) {
        float offset = 0;
        for (int line = 1; offset < extent; ++line) {
            offset = gridSpacing * uiScale * static_cast<float>(line);
            const float radius = (line % linesPerThickLine == 0 ? 5.f : 3.f) * uiScale;
            grid->drawSegment(across * offset, across * offset + along, radius, gridInk);
        }
    };
    rule({1, 0}, visibleSize.width, {0, visibleSize.height});
    rule({0, 1}, visibleSize.height, {visibleSize.width, 0});

    auto* paper = create<ColorLayer>(white, opaque);
    paper->addChild(grid);
    return paper;
}

bool TitleScene::buttonPressed(Button pressed) {
    switch (pressed) {
    case Button::Round:
        // Dropping the listeners keeps a second touch during the delay from scheduling another
        // scene change. The leaderboards and the video do not replace this scene, so their cases
        // keep the listeners.
        Engine::get().removeAllListeners();
        scheduleOnce(&TitleScene::goToGameScene, actionDelay);
        break;
    case Button::OnlineMatch:
        Engine::get().removeAllListeners();
        scheduleOnce(&TitleScene::goToMultiScene, actionDelay);
        break;
    case Button::Leaderboards:
        scheduleOnce(&TitleScene::showUnityAd, actionDelay);
        break;
    case Button::Video:
        scheduleOnce(&TitleScene::showAdColonyAd, actionDelay);
        break;
    }
    return true;
}

void TitleScene::goToGameScene(float) {
    Engine::get().replaceScene(GameScene::createScene());
}

void TitleScene::goToMultiScene(float) {
    Engine::get().replaceScene(MultiScene::createScene());
}

void TitleScene::showUnityAd(float) {
    GameApp::get().gameCenter->showScores();
}

void TitleScene::showAdColonyAd(float) {
    CrossPlat::showVideoAdAdColony();
}

} // namespace quorrin
