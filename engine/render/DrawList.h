#pragma once

#include "engine/core/Color.h"
#include "engine/render/SpriteFrame.h"

#include <span>
#include <vector>

namespace engine {

struct Vertex {
    Vec2 position; ///< In pixels from the target's top-left corner.
    Premultiplied color;
    Vec2 texturePosition;
};

/// The quads of one picture, in drawing order. It keeps its memory from frame to frame.
class DrawList {
public:
    static constexpr std::size_t verticesPerQuad = 4;

    /// A run of quads with one texture: one draw call.
    struct Batch {
        Texture* texture; ///< Null for plain colour.
        std::size_t firstQuad;
        std::size_t quadCount;
    };

    /// Maps the game's coordinates (y up) to those of a target of that height (y down).
    static constexpr Affine toTarget(float height) { return {{1, 0}, {0, -1}, {0, height}}; }

    /// Draws `area` of `texture` over `box`, which `boxToTarget` places.
    [[gnu::always_inline]] void addQuad(Texture* texture, const TextureArea& area, const Rect& box,
                                        const Affine& boxToTarget, Premultiplied color) {
        if (texture != runTexture || next == limit) [[unlikely]]
            makeRoom(texture);
        ++runs.back().quadCount;

        // The corners come straight from the transform. Everything is read before the first
        // write, which could otherwise alias it.
        const Vec2 corner = boxToTarget.apply(Vec2{box.x, box.y});
        const Vec2 across = boxToTarget.xAxis * box.width;
        const Vec2 up = boxToTarget.yAxis * box.height;
        const TextureArea from = area;
        Vertex* out = next;
        next += verticesPerQuad;
        out[0] = {corner, color, {from.left, from.bottom}};
        out[1] = {corner + across, color, {from.right, from.bottom}};
        out[2] = {corner + across + up, color, {from.right, from.top}};
        out[3] = {corner + up, color, {from.left, from.top}};
    }

    void clear();

    std::span<const Batch> batches() const { return runs; }
    /// Four to a quad, anticlockwise from its bottom-left corner.
    std::span<const Vertex> vertices() const {
        return {storage.data(), static_cast<std::size_t>(next - storage.data())};
    }

private:
    /// Starts a run of `texture` unless the last one has it, and grows the storage when it is full.
    [[gnu::noinline]] void makeRoom(Texture* texture);

    std::vector<Vertex> storage;
    std::vector<Batch> runs;
    Texture* runTexture = nullptr; ///< Of the last run, if there is one.
    Vertex* next = nullptr;        ///< Where the next quad goes, in `storage`.
    /// The end of `storage`, or `next` while there is no run, so that a quad there makes room.
    Vertex* limit = nullptr;
};

} // namespace engine
