#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

/// A picture, anchored at its centre.
class Sprite : public Node {
public:
    /// Shows the sprite frame of that name, else the image file; nothing if there is neither.
    explicit Sprite(std::string_view name);
    explicit Sprite(std::shared_ptr<const SpriteFrame> picture);

    /// Changes the content size and keeps the scale.
    void setFrame(std::string_view name);
    /// Empty for a sprite that shows nothing.
    std::string_view getFrameName() const;

    /// Mirrors the picture within its content, whatever the scale.
    void setFlippedY(bool flipped) { flippedY = flipped; }

protected:
    void draw(DrawList& list, const Affine& toTarget) final { drawPicture(list, toTarget); }

private:
    friend class Node;

    void show(std::shared_ptr<const SpriteFrame> picture);

    /// Inlined where a parent draws its sprites, with `toTarget` as `outer * inner`.
    template <class... Transforms>
    [[gnu::always_inline]] void drawPicture(DrawList& list, const Transforms&... toTarget) const {
        if (!frame)
            return;
        if (flippedY) [[unlikely]] {
            const Rect box = frame->trimmed;
            list.addQuad(frame->texture.get(), frame->area,
                         {box.x, frame->size.height - box.y, box.width, -box.height}, toTarget...,
                         getShade());
            return;
        }
        list.addQuad(frame->texture.get(), frame->area, frame->trimmed, toTarget..., getShade());
    }

    std::shared_ptr<const SpriteFrame> frame;
    bool flippedY = false;
};

} // namespace engine
