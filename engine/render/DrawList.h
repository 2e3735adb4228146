#pragma once

#include "engine/core/Color.h"
#include "engine/core/Lanes.h"
#include "engine/render/SpriteFrame.h"

#include <cstddef>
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
        addQuad(texture, area, box, lanes::loadAxes(boxToTarget),
                lanes::loadHalf(boxToTarget.origin), color);
    }

    /// A transform made ready to place many quads, each of them under a transform of its own.
    class Outer {
    public:
        explicit Outer(const Affine& transform)
            : xAxes(lanes::pick<0, 1, 0, 1>(lanes::loadAxes(transform))),
              yAxes(lanes::pick<2, 3, 2, 3>(lanes::loadAxes(transform))),
              origin(lanes::loadHalf(transform.origin)) {}

    private:
        friend class DrawList;

        lanes::Four xAxes; ///< Twice over.
        lanes::Four yAxes; ///< Twice over.
        lanes::Four origin;
    };

    /// The same, placed by `outer * inner`, to the bit.
    [[gnu::always_inline]] void addQuad(Texture* texture, const TextureArea& area, const Rect& box,
                                        const Outer& outer, const Affine& inner,
                                        Premultiplied color) {
        // As `Affine::operator*`, with both axes side by side.
        using namespace lanes;
        const Four innerAxes = loadAxes(inner);
        addQuad(texture, area, box,
                outer.xAxes * pick<0, 0, 2, 2>(innerAxes) +
                    outer.yAxes * pick<1, 1, 3, 3>(innerAxes),
                outer.xAxes * inner.origin.x + outer.yAxes * inner.origin.y + outer.origin, color);
    }

    void clear();

    std::span<const Batch> batches() const {
        settleLastRun();
        return runs;
    }
    /// Four to a quad, anticlockwise from its bottom-left corner.
    std::span<const Vertex> vertices() const {
        return {storage.data(), static_cast<std::size_t>(next - storage.data())};
    }

private:
    /// Places the quad by the axes of its transform, side by side, and its origin, in the low
    /// half.
    [[gnu::always_inline]] void addQuad(Texture* texture, const TextureArea& area, const Rect& box,
                                        lanes::Four axes, lanes::Four origin, Premultiplied color) {
        if (texture != runTexture || next == limit) [[unlikely]]
            makeRoom(texture);

        // The corners come straight from the transform: the bottom-left one, and the box's two
        // sides, across and up, as `Affine::apply` finds them. Everything is read before the first
        // write, which could otherwise alias it.
        using namespace lanes;
        const Four sides = load(box);
        const Four toCorner = axes * pick<0, 0, 1, 1>(sides);
        const Four corner = toCorner + pick<2, 3, 2, 3>(toCorner) + origin;
        const Four acrossAndUp = axes * pick<2, 2, 3, 3>(sides);
        // Of the corners after the first, anticlockwise: across, and up; across, then up.
        const Four acrossOrUp = pick<0, 1, 0, 1>(corner) + acrossAndUp;
        const Four acrossThenUp = acrossOrUp + pick<2, 3, 2, 3>(acrossAndUp);
        const Four edges = load(area);
        const Four bottom = pick<0, 3, 2, 3>(edges); // Left, then right.
        const Four top = pick<2, 1, 0, 1>(edges);    // Right, then left.

        Vertex* out = next;
        next += verticesPerQuad;
        // Each vertex's texture position lies just before the next one's position, and goes into
        // the same write.
        static_assert(offsetof(Vertex, texturePosition) + sizeof(Vec2) == sizeof(Vertex));
        storeLow(out[0].position, corner);
        storeAcross(out[0].texturePosition,
                    __builtin_shufflevector(bottom, acrossOrUp, 0, 1, 4, 5));
        storeAcross(out[1].texturePosition,
                    __builtin_shufflevector(bottom, acrossThenUp, 2, 3, 4, 5));
        storeAcross(out[2].texturePosition, __builtin_shufflevector(top, acrossOrUp, 0, 1, 6, 7));
        storeHigh(out[3].texturePosition, top);
        out[0].color = color;
        out[1].color = color;
        out[2].color = color;
        out[3].color = color;
    }

    /// Starts a run of `texture` unless the last one has it, and grows the storage when it is full.
    [[gnu::noinline]] void makeRoom(Texture* texture);
    /// Counts the quads of the last run, which a quad added does not do itself.
    void settleLastRun() const;

    std::vector<Vertex> storage;
    mutable std::vector<Batch> runs; ///< The last one is counted when they are read.
    Texture* runTexture = nullptr;   ///< Of the last run, if there is one.
    Vertex* next = nullptr;          ///< Where the next quad goes, in `storage`.
    /// The end of `storage`, or `next` while there is no run, so that a quad there makes room.
    Vertex* limit = nullptr;
};

} // namespace engine
