#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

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
    for (const int quad : {0, 4095, 4096, 4999}) {
        const Vertex& corner = list.vertices()[quad * DrawList::verticesPerQuad];
        EXPECT_EQ(corner.position, (Vec2{static_cast<float>(quad), 0}));
        EXPECT_EQ(corner.color, colour);
    }
}

} // namespace
} // namespace engine
