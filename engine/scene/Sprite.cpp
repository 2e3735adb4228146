/*
 * Looks up sprite frames by name and keeps the content size in step with the picture shown.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Engine.h"
#include "engine/files/Assets.h"

namespace engine {

Sprite::Sprite(std::string_view name) : Sprite(Engine::get().assets().spriteFrame(name)) {}

Sprite::Sprite(std::shared_ptr<const SpriteFrame> picture) {
    drawnAsSprite = true;
    Node::setAnchorPoint(anchor::middle);
    show(std::move(picture));
}

void Sprite::setFrame(std::string_view name) {
    show(Engine::get().assets().spriteFrame(name));
}

std::string_view Sprite::getFrameName() const {
    return frame ? frame->name : std::string_view();
}

void Sprite::show(std::shared_ptr<const SpriteFrame> picture) {
    frame = std::move(picture);
    // The qualified call bypasses a subclass's override, and a null picture resets the size
    // instead of leaving the last one's.
    Node::setContentSize(frame ? frame->size : Size{});
}

} // namespace engine
