#include "game/app/UpCalls.h"

#include "engine/core/Engine.h"
#include "engine/files/Assets.h"
#include "game/app/AssetFiles.h"
#include "game/app/BgLayerColor.h"
#include "game/app/GameApp.h"
#include "game/app/Tags.h"
#include "game/app/ZalvoPopup2.h"

namespace quorrin::upcall {

// A menu without pages as yet: the background and the popup queue.
engine::Scene* createFrontEndScene() {
    engine::Engine::get().assets().addSpriteSheet(AssetFile::spriteSheet);
    GameApp& app = GameApp::get();
    app.showTutorial = true;
    app.consecutiveGames = 0;
    app.checkDailyStreak();

    auto* layer = engine::create<engine::Layer>();
    layer->addChild(app.createTiledBgSprite("bgTile.png"));
    addPopupHolder(*layer);
    layer->addKeyListener([&app](engine::Key key) {
        if (key == engine::Key::Back)
            app.closeTopPopup();
    });
    auto* scene = engine::create<engine::Scene>();
    scene->addChild(layer, 0, Tag::frontEndLayer);
    return scene;
}

} // namespace quorrin::upcall
