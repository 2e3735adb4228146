/*
 * Starts the game, pauses and resumes it with the platform, and answers questions about screen
 * shape and language. `launch` goes from the screen to the save, the catalogue, sounds and
 * skeletons, the services and the language, and ends with the first scene. The shape tests compare
 * the `aspectRatio` stored by `applyScreenProfile`, so they mean nothing before it has run.
 */
#include "game/app/GameApp.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "game/app/ScreenProfile.h"
#include "game/app/UpCalls.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/GameCenterVantrel.h"
#include "game/roster/OptionsPopulator.h"

#include <algorithm>

namespace quorrin {

using engine::Engine;

GameApp::GameApp() : store(Engine::get().store()) {}

GameApp::~GameApp() {
    // The callback finds this object through `get`, and the store belongs to the engine, so it is
    // taken back before the object goes.
    store.whenWritesFail(nullptr);
    Engine::get().audio().end();
}

GameApp& GameApp::get() {
    // The cast is unchecked and relies on the engine running a `GameApp`.
    return static_cast<GameApp&>(Engine::get().application());
}

void GameApp::setGlContextAttributes() {
    Engine::get().setContextAttributes({.alpha = 8, .depth = 24, .stencil = 8});
}

bool GameApp::launch() {
    Engine::get().setFrameInterval(1.0 / 60);
    applyScreenProfile();

    // The store tells whichever thread flushed, so the news crosses to the game thread.
    store.whenWritesFail(
        [] { Engine::get().runOnGameThread([] { GameApp::get().saveCannotBeWritten(); }); });
    // The menu says why no game can be played here.
    saveNoticeDue = !store.whyNothingIsSaved().empty();
    initialiseSaveFile();
    populateStore();
    populateThiefPool();
    if (store.getInt(SaveKey::version) < SaveKey::currentVersion)
        xmas7UpdateSetting();
    resetExtraLife();

    loadGameSounds();
    // Skeletons are read at `uiScale`, so this must follow `applyScreenProfile`.
    preloadSkeletons();

    optionsPopulator = std::make_unique<OptionsPopulator>();
    crossPlat = std::make_unique<CrossPlat>();
    readLanguage();
    CrossPlat::retrieveSpecialEventInt();
    gameCenter = std::make_unique<GameCenterVantrel>();
    gameCenter->login();

    // Comes last, so that the scene finds the profile, the catalogue and the language flags filled
    // in.
    Engine::get().replaceScene(upcall::createFrontEndScene());
    return true;
}

void GameApp::applyScreenProfile() {
    Engine& engine = Engine::get();
    winSize = engine.visibleSize();
    engine::log("screenwidth: %.2f, screenheight: %.2f", winSize.width, winSize.height);
    engine::log("max texture size: %i", engine.maxTextureSize());

    ScreenProfile profile = chooseScreenProfile(winSize.width, winSize.height);
    aspectRatio = profile.aspectRatio;
    uiScale = profile.uiScale;
    sixPlusAssets = profile.sixPlusAssets;
    engine.files().setSearchPaths(std::move(profile.searchPaths));
}

void GameApp::readLanguage() {
    const std::string language = CrossPlat::getLang();
    // Codes are compared whole: "ja" sets both flags, "ko" only `useTtfFont`, and a longer code
    // such as "ja-JP" neither.
    isJapanese = language == "ja";
    useTtfFont = isJapanese || language == "ko";
}

void GameApp::enterBackground() {
    // The round is interrupted while the frame loop still runs. Coming back restarts frames and
    // sound, but does not itself resume the round.
    upcall::interruptRound();
    Engine::get().stopFrameLoop();
    Engine::get().audio().pauseAll();
}

void GameApp::enterForeground() {
    Engine::get().startFrameLoop();
    Engine::get().audio().resumeAll();
}

std::optional<engine::Vec2> GameApp::fingerKeyPoint(int finger) const {
    // A popup covers the panels, so finger keys give no point while one is showing.
    if (isShowingPopup())
        return {};
    return upcall::panelPointForKey(finger);
}

bool GameApp::isiPadAspect() const {
    return Aspect::tablet.contains(aspectRatio);
}

bool GameApp::is169Aspect() const {
    return Aspect::wide.contains(aspectRatio) || is169AspectWithStatusBar();
}

bool GameApp::is169AspectWithStatusBar() const {
    return Aspect::wideWithStatusBar.contains(aspectRatio);
}

bool GameApp::isWideScreenButNotXAspect() const {
    return Aspect::twoToOne.contains(aspectRatio);
}

bool GameApp::isXAspect() const {
    // There is no upper limit, so any shape from the narrow end of `twoToOne` onwards counts.
    return aspectRatio >= Aspect::twoToOne.narrowest;
}

bool GameApp::isChinese() const {
    constexpr std::array codes{"zh", "zh-rCN", "zh-rTW", "zh-CN", "zh-TW", "zh_HK"};
    return std::ranges::find(codes, CrossPlat::getLang()) != codes.end();
}

} // namespace quorrin
