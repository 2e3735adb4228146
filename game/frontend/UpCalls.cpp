/*
 * Builds the front end's scene for callers that include only UpCalls.h.
 */
#include "game/app/UpCalls.h"

#include "game/frontend/FrontEndScene.h"

namespace quorrin::upcall {

engine::Scene* createFrontEndScene() {
    return FrontEndScene::createScene();
}

} // namespace quorrin::upcall
