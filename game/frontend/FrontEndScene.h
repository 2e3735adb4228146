#pragma once

#include "engine/scene/Layer.h"
#include "game/app/FrontEndStates.h"
#include "game/catalogue/ItemBitType.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class LineDrawing;
class Skeleton;
class Sprite;
} // namespace engine

namespace quorrin {

class DoubleLabel;
class EquipperNode;
class GameApp;
class MenuPage;
class ZalvoPopup2;

/// The menu. It holds what stays while the pages change (the background, the dressed stickman, the
/// logo, the strips of poses, the coin total and the popup queue) and exactly one page.
class FrontEndScene : public engine::Layer {
public:
    /// A new menu, which opens on the application's `frontEndStartState`.
    static engine::Scene* createScene();
    /// The running scene's menu, or null. A menu that is still being built is not running yet.
    static FrontEndScene* running();
    /// The logo's picture as it lies on this screen. The pages' buttons line up under it.
    static engine::Sprite* makeLogoPlaceholder();

    FrontEndScene();
    bool init() override;

    // Navigation
    /// Applies once the button's shot has been seen. Until then further requests are dropped.
    void changeState(FrontEndStates from, FrontEndStates to);
    void finishChangeScene(float);
    void changeSceneSingleplayer(float);
    void changeSceneMultiplayer(float);
    void changeSceneBR(float);
    void showMultiLoginPopup();
    /// Runs `step` now or, while the menu is still being built, as soon as it is on screen. Until
    /// then a popup would be queued in the scene that is leaving.
    void whenOnScreen(std::function<void()> step);

    // The decoration that each page chooses
    void showLogo(bool shown);
    void showStrips(bool shown);
    void showCoinsLabel(bool shown);

    // The coin total
    void updateCoinsLabel();
    /// Fits the total in beside a page's header, above the window's right-hand `corner`.
    void updateCoinsLabelCentering(const engine::Node& corner, const engine::Node& header);
    void setCoinsLabelPosition(engine::Vec2 place);

    // The stickman
    /// Tries an item on. With `save` a costume also enters the outfit, which the caller then saves.
    void equipStickman(int itemIndex, ItemBitType bitType, bool save);
    /// Takes off whatever was only tried on, and puts the free gift away.
    void loadSavedOutfit();

    // The free gift
    /// Shows the hourglass, unless it is up already.
    void addIapPopup();
    void claimFreeGiftFrontend(float);
    void didWatchGiftVideo(float);

    // Requests to the host, and its answers
    void openDashboard();
    void openOrletLink();
    void internetCheck(float);
    void showInternetRequiredMessage();
    /// One that waited, perhaps through a round, for the menu.
    void showSaveNotice(float);
    void openQuestsClosed(float);
    void notificationSettingsChanged();

    FrontEndStates currentState = FrontEndStates::Title;
    MenuPage* currentPage = nullptr;
    bool changePending = false;
    bool freeGiftReady = false;

    EquipperNode* equipper = nullptr;
    engine::Skeleton* stickman = nullptr;
    float stickmanX = 0;
    engine::Rect stickmanBox; ///< As laid out, before he is dressed.
    engine::Skeleton* logo = nullptr;
    DoubleLabel* coinsLabel = nullptr;
    engine::Sprite* coinIcon = nullptr;
    std::vector<engine::Sprite*> strips; ///< The two backings, then the tiles of both rows.

private:
    struct Depth {
        static constexpr int background = -2000;
        static constexpr int page = -2;
        static constexpr int redLines = -2;
        static constexpr int stickman = -1;
        static constexpr int stripBacking = 0;
        static constexpr int stripTile = 1;
        static constexpr int coinsLabel = 10;
        static constexpr int coinIcon = 11;
    };

    void addStickman();
    bool stickmanTapHandler(engine::Vec2 location);
    void closeWorkingPopup();

    void addLogo();
    float redLineY(float side) const;
    void addCoinsLabel();
    void fitCoinIcon();
    void addStrips();
    void addStripBackings(float height);
    void addStripTiles(float height);
    engine::Sprite* addStripSprite(const char* picture, int spriteDepth, int row);
    void stripUpdate(float seconds);

    void refuseWithoutSignIn();
    void askToSignIn(const std::string& service);
    void showPage(FrontEndStates state);
    MenuPage* createPage(FrontEndStates state);

    GameApp& gameApp;
    engine::Size visibleSize;
    engine::Sprite* logoPlaceholder = nullptr;
    engine::LineDrawing* redLines = nullptr;
    float stripSpeed = 0;
    float stripLength = 0;
    FrontEndStates targetState = FrontEndStates::Title;
    FrontEndStates fromState = FrontEndStates::Title;
    ZalvoPopup2* workingPopup = nullptr;
};

} // namespace quorrin
