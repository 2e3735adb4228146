/*
 * Checks the vertices and batches that a draw list makes of the quads added to it. One test
 * follows the batches across the point where the list's memory grows; the other compares corner
 * positions with the same arithmetic written out step by step. The comparison is of bits, so a
 * change in the order of floating-point operations fails it even where the picture would look the
 * same.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

#include <bit>
#include <cstdint>

namespace engine {
namespace {

struct Page : Texture {
    Page() : Texture({8, 8}) {}
    void write(int, int, const Image&) override {}
};

TEST(DrawLists, RunsOfOneTextureSurviveTheListGrowingAtATextureChange) {
    Page first, second;
    DrawList list;
    const Premultiplied colour{1, 2, 3, 4};
    // The first memory holds 4,096 quads: the second page starts exactly where it runs out.
    for (int quad = 0; quad < 5000; ++quad) {
        list.addQuad(quad < 4096 ? &first : &second, {}, {static_cast<float>(quad), 0, 1, 1}, {},
                     colour);
    }

    ASSERT_EQ(list.batches().size(), 2U);
    EXPECT_EQ(list.batches()[0].texture, &first);
    EXPECT_EQ(list.batches()[0].quadCount, 4096U);
    EXPECT_EQ(list.batches()[1].texture, &second);
    EXPECT_EQ(list.batches()[1].firstQuad, 4096U);
    EXPECT_EQ(list.batches()[1].quadCount, 904U);
    ASSERT_EQ(list.vertices().size(), 5000 * DrawList::verticesPerQuad);
    // The first and last quads, and those on either side of the growth, where a bad copy would
    // show.
    for (const int quad : {0, 4095, 4096, 4999}) {
        const Vertex& corner = list.vertices()[quad * DrawList::verticesPerQuad];
        EXPECT_EQ(corner.position, (Vec2{static_cast<float>(quad), 0}));
        EXPECT_EQ(corner.color, colour);
    }
}

TEST(DrawLists, QuadsHaveTheCornersOfTheirBoxPlacedToTheBitAsByTheStepsOfATransform) {
    struct Placement {
        Affine outer;
        Affine inner;
        Rect box;
    };
    const Placement placements[] = {
        {{{0.8f, -0.6f}, {0.61f, 0.79f}, {3.3f, 700.1f}},
         Affine::place({12.7f, -3.1f}, 33.3f, {1.7f, -0.9f}),
         {-5.5f, 2.25f, 31.7f, -17.3f}},
        // Where the order of the additions shows: half a float's step across, a whole one up.
        {{{1, 0}, {1, 1}, {}}, {{1, 0}, {0, 1}, {512, 0}}, {0, 0, 0x1p-15f, 0x1p-14f}},
    };
    const TextureArea area{0.1f, 0.2f, 0.7f, 0.9f};
    // Comparing bits leaves no tolerance, and tells 0 from -0, which `==` does not.
    const auto bitsOf = [](Vec2 point) { return std::bit_cast<std::uint64_t>(point); };
    for (const auto& [outer, inner, box] : placements) {
        DrawList list;
        // The same quad twice, by both ways of giving its placement: multiplied beforehand, and as
        // an outer and an inner transform. Both must give the corners below, hence `index % 4`.
        list.addQuad(nullptr, area, box, outer * inner, {});
        list.addQuad(nullptr, area, box, DrawList::Outer(outer), inner, {}); // Under `outer`.

        const Affine whole = outer * inner;
        const Vec2 corner = whole.apply(Vec2{box.x, box.y});
        const Vec2 across = whole.xAxis * box.width;
        const Vec2 up = whole.yAxis * box.height;
        // The third corner adds across before up. In the second placement floats near 512 are
        // 2^-14 apart: adding 2^-15 across is a tie that rounds back to 512, and up then gives 512
        // + 2^-14. Adding up first, or the sum of both, would end at 512 + 2^-13.
        const Vec2 corners[] = {corner, corner + across, corner + across + up, corner + up};
        const Vec2 texture[] = {{area.left, area.bottom},
                                {area.right, area.bottom},
                                {area.right, area.top},
                                {area.left, area.top}};
        ASSERT_EQ(list.vertices().size(), 2 * DrawList::verticesPerQuad);
        for (std::size_t index = 0; index < list.vertices().size(); ++index) {
            const Vertex& vertex = list.vertices()[index];
            EXPECT_EQ(bitsOf(vertex.position), bitsOf(corners[index % 4])) << index;
            EXPECT_EQ(bitsOf(vertex.texturePosition), bitsOf(texture[index % 4])) << index;
        }
    }
}

} // namespace
} // namespace engine
