/*
 * Checks how nodes are placed, drawn, touched, sent keys and found by tag. Nodes are put into the
 * fixture's scene and the harness steps it or sends it input, after which the tests read boxes,
 * transforms or a record of the calls made. Several tests depend on order: that of depth and
 * adding for drawing, and its reverse for touches and keys.
 */
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineTest.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

using Nodes = EngineTest;
using testing::ElementsAre;

// Also compares points, given as boxes whose width and height are left at zero.
void expectBox(const Rect& box, const Rect& expected) {
    constexpr float tolerance = 1e-3f;
    EXPECT_NEAR(box.x, expected.x, tolerance);
    EXPECT_NEAR(box.y, expected.y, tolerance);
    EXPECT_NEAR(box.width, expected.width, tolerance);
    EXPECT_NEAR(box.height, expected.height, tolerance);
}

/// Writes its name down when it is drawn or touched.
class Witness : public Node {
public:
    // The witnesses of a test share one record, so it shows their order among each other. Small
    // letters are touches, capitals are drawing.
    Witness(char letter, std::string& record) : name(letter), seen(record) {
        addTouchListener([this](Vec2) {
            seen += name;
            return claims;
        });
    }
    // Looked up at each touch, so a test may change it at any time; true keeps the touch from the
    // listeners after this one.
    bool claims = false;

private:
    void draw(DrawList&, const Affine&) override { seen += static_cast<char>(std::toupper(name)); }
    char name;
    std::string& seen;
};

TEST_F(Nodes, BoxesFollowAnchorScaleMirrorAndClockwiseRotation) {
    writeImage("bar.png", {40, 10}, {});
    Sprite& sprite = add<Sprite>("bar.png");
    sprite.setPosition({100, 50});
    expectBox(sprite.getBoundingBox(), {80, 45, 40, 10});

    sprite.setAnchorPoint(anchor::middleLeft);
    sprite.setScaleXY({-2, 1});
    // The left end stays at x = 100 and the mirrored bar, now 80 long, runs left from it to 20.
    expectBox(sprite.getBoundingBox(), {20, 45, 80, 10});

    // Sets both axes, which also undoes the mirroring; otherwise the turned bar would point up.
    sprite.setScale(1);
    sprite.setRotation(90); // Its right end now points down.
    expectBox(sprite.getBoundingBox(), {95, 10, 10, 40});

    // The bar's own corner lies 5 below its anchor. A clockwise quarter turn takes that offset (0,
    // -5) to (-5, 0), hence (95, 50).
    const Vec2 corner = sprite.convertToWorldSpace({0, 0});
    expectBox({corner.x, corner.y}, {95, 50});
    const Vec2 back = sprite.convertToNodeSpace({105, 10});
    expectBox({back.x, back.y}, {40, 10});
}

TEST_F(Nodes, ChildrenPlacedTogetherAsTheyAreDrawnArePlacedToTheBitAsANodeAlone) {
    const auto place = [](Node& node, float degrees) {
        node.setRotation(degrees);
        node.setScaleXY({1.5f, -0.75f});
        node.setAnchorPoint({0.25f, 0.6f});
        node.setContentSize({30.3f, 20});
        node.setPosition({12.3f, -4.7f});
    };
    std::vector<float> angles = {0,        0.003f,   -30, 45,          90,
                                 123.456f, -359.99f, 720, 989.998779f, 7000};
    // And a sample of the floats of both signs, at every magnitude, which are turned four at a
    // time.
    for (std::uint32_t bits = 0; bits <= std::bit_cast<std::uint32_t>(8000.f); bits += 99991) {
        angles.push_back(std::bit_cast<float>(bits));
        angles.push_back(-std::bit_cast<float>(bits));
    }
    Node& parent = add();
    for (const float degrees : angles) {
        auto* child = create<Node>();
        place(*child, degrees);
        parent.addChild(child);
    }
    // The children must have been through a frame before their transforms are read, as that is
    // what places them together. The node they are compared with is never in a scene.
    harness.step();

    const auto bitsOf = [](const Affine& transform) {
        return std::bit_cast<std::array<std::uint32_t, 6>>(transform);
    };
    for (std::size_t index = 0; index < std::size(angles); ++index) {
        Node alone;
        place(alone, angles[index]);
        EXPECT_EQ(bitsOf(parent.getChildren()[index]->toParent()), bitsOf(alone.toParent()))
            << angles[index] << " degrees";
        // Both are what the steps of a transform of single floats give.
        const Affine turned = Affine::place({}, angles[index], {1.5f, -0.75f});
        // The anchor as a point in the content. It is turned and scaled with the node, and must
        // land on the node's position, so the origin is the position less the transformed pivot.
        const Vec2 pivot{0.25f * 30.3f, 0.6f * 20};
        const Affine stepByStep{turned.xAxis, turned.yAxis,
                                turned.applyToOffset(pivot * -1) + Vec2{12.3f, -4.7f}};
        EXPECT_EQ(bitsOf(alone.toParent()), bitsOf(stepByStep)) << angles[index] << " degrees";
    }
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    Layer& layer = add<Layer>();
    layer.setPosition({10, 0});
    expectBox(layer.getBoundingBox(), {10, 0, 200, 100});
    // The centre stays at (110, 50), so twice the size starts at 110 - 200 = -90 and 50 - 100 =
    // -50.
    layer.setScale(2);
    expectBox(layer.getBoundingBox(), {-90, -50, 400, 200});
}

TEST_F(Nodes, TouchesGoAgainstTheDrawingOrderUntilOneClaims) {
    std::string seen;
    Witness& parent = add<Witness>('p', seen);
    const auto addChild = [&](char name, int depth) {
        auto* child = create<Witness>(name, seen);
        parent.addChild(child, depth);
        return child;
    };
    Witness* a = addChild('a', 5);
    Witness* b = addChild('b', 0);
    addChild('c', -1);
    addChild('d', 0);
    harness.tap({});
    // The touch comes first, then the frame. Drawing goes by depth, with `c` at -1 before its
    // parent, and `b` before `d` as it was added earlier; the touch goes exactly the other way.
    EXPECT_EQ(std::exchange(seen, ""), "adbpc"
                                       "CPBDA");

    a->setDepth(0); // Among equals it keeps the place of its adding.
    b->setVisible(false);
    b->claims = true;
    // Two touches, each ending at `b`, which claims although it is hidden. Hiding shows just in
    // the drawing, where B is missing.
    harness.tapTogether({{}, {}});
    EXPECT_EQ(std::exchange(seen, ""), "db"
                                       "db"
                                       "CPAD");

    b->pause();
    parent.pause();
    parent.setVisible(false);
    harness.tap({});
    // Pausing silences the node itself but not its children: `b` and `p` are skipped while `d`,
    // `a` and `c` still hear. The hidden parent keeps its children from being drawn, so no
    // capitals follow.
    EXPECT_EQ(std::exchange(seen, ""), "dac");

    harness.engine().removeAllListeners();
    harness.tap({});
    EXPECT_EQ(seen, "");
}

TEST_F(Nodes, EveryKeyListenerHearsAKeyUnlessAnEarlierOneRemovedIt) {
    std::vector<std::string> heard;
    Node& bottom = add();
    Node& middle = add();
    Node& top = add();
    bottom.addKeyListener([&](Key) { heard.emplace_back("bottom"); });
    middle.addKeyListener([&](Key) { heard.emplace_back("middle"); });
    // The last added hears first. It removes a listener whose turn is still to come, as well as
    // its own node, and the key must still reach `bottom`.
    top.addKeyListener([&](Key) {
        middle.removeFromParent();
        top.removeFromParent();
        heard.emplace_back("top");
    });
    // Taken beforehand, as `top` itself may not be used once the key has removed its node.
    const Weak<Node> gone = &top;
    harness.pressKey(Key::Back);
    EXPECT_THAT(heard, ElementsAre("top", "bottom"));
    EXPECT_FALSE(gone);
}

TEST_F(Nodes, TagsAreSearchedAmongDirectChildrenAndTheDefaultMatchesNothing) {
    Node& child = add();
    child.addChild(create<Layer>(), 0, 7);
    // The child was added without a tag, yet asking for `none` must not find it.
    EXPECT_EQ(scene.getChildByTag(NodeTag::none), nullptr);
    // Tag 7 is on a grandchild of the scene, out of reach of a search among direct children.
    EXPECT_EQ(scene.getChildByTag(7), nullptr);
    EXPECT_NE(child.getChildByTag<Layer>(7), nullptr);
    // The tag matches but the type does not, which gives null and not a wrongly cast node.
    EXPECT_EQ(child.getChildByTag<Sprite>(7), nullptr);
}

} // namespace
} // namespace engine
