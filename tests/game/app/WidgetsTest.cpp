/*
 * Shows labels and shoot buttons in a running game and checks their geometry, colours, fading, hit
 * areas and short animations. The fixture's helpers add a new widget to the current layer and
 * return it, so that a test can set it up and measure it at once. Tests that depend on time let
 * the harness run frames, since children and opacities change only as the game advances. Sizes are
 * read through the layout helpers, which are themselves tested here on labels, skeletons and an
 * empty node.
 */
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/DoubleLabel2.h"
#include "game/app/Layout.h"
#include "game/app/ShootButton.h"
#include "tests/game/GameTest.h"

namespace quorrin {
namespace {

using engine::Vec2;

class Widgets : public GameTest {
protected:
    template <class T>
    T& show(T* node) {
        app().currentLayer()->addChild(node, 5);
        return *node;
    }

    ShootButton& showButton(bool returnsToIdle = true) {
        ShootButton& button =
            show(makeButton("playButton.json", Colour::red, "play", returnsToIdle));
        // The fraction is there for the hit test, which must work in whole pixels.
        button.setPosition({400.7f, 300});
        return button;
    }
};

TEST_F(Widgets, ADoubleLabelStaysPutWhileItsLabelsMove) {
    DoubleLabel& label = show(makeLabel("SCORE", Colour::red, Colour::cyan));
    label.setPosition({100, 50});
    label.setScale(2);
    label.setAnchorPoint(engine::anchor::bottomLeft);

    // The position and scale must not become part of the label's own transform: a point inside
    // still maps to itself, while the bounding box reports the place and the doubled size.
    EXPECT_EQ(label.convertToWorldSpace({1, 1}), (Vec2{1, 1}));
    EXPECT_EQ(label.getBoundingBox().x, 100);
    EXPECT_EQ(widthOf(label), 2 * label.getContentSize().width);
    EXPECT_EQ(label.overlayLabel->getBoundingBox(), label.getBoundingBox());
    EXPECT_EQ(label.baseLabel->getColor(), Colour::red);
    EXPECT_EQ(label.overlayLabel->getColor(), Colour::cyan);
}

TEST_F(Widgets, ADoubleLabelFadesFromTheOpacityItWasGiven) {
    DoubleLabel& label = show(makeLabel("SCORE", Colour::red));
    fadeInAfter(label, 1, 0.5f);
    // The fade starts after 1 and takes 0.5, so at 1.25 it is half done: about 128 of 255.
    game.wait(1.25);
    EXPECT_NEAR(label.baseLabel->getOpacity(), 128, 10);
    EXPECT_EQ(label.overlayLabel->getOpacity(), label.baseLabel->getOpacity());
}

TEST_F(Widgets, ADoubleLabel2KeepsItsOverlayOnItsText) {
    DoubleLabel2& label = show(makeLabel2("1", Colour::red));
    label.setScale(3);
    label.setString("TWO\nLINES");
    const engine::Size size = label.getContentSize();
    // The overlay is measured in the label's own space, so the scale of 3 does not show up in its
    // box, and the new two-line text must have resized it.
    EXPECT_EQ(label.overlayLabel->getBoundingBox(), (engine::Rect{0, 0, size.width, size.height}));
}

TEST_F(Widgets, InJapaneseOneOutlinedLabelStandsForBoth) {
    // The language must be in place before the restart, because the flag for the TrueType font is
    // set up as the game starts.
    game.host.language = "ja";
    game.restart();
    const DoubleLabel& pair = show(makeLabel("得点", Colour::red, Colour::cyan));
    const DoubleLabel2& single = show(makeLabel2("得点", Colour::red, Colour::cyan));

    EXPECT_TRUE(pair.isTTF() && single.isTTF());
    EXPECT_EQ(pair.getColor(), Colour::red);
    EXPECT_EQ(pair.getColor2(), Colour::cyan);
    EXPECT_EQ(single.getColor(), Colour::red);
    EXPECT_EQ(single.getColor2(), Colour::cyan);
    EXPECT_EQ(pair.getContentSize(), pair.baseLabel->getContentSize() * 1.1f);
    EXPECT_EQ(single.getContentSize(), pair.getContentSize());

    // Asking for a bitmap font outweighs the language.
    EXPECT_FALSE(makeLabel("1", Colour::red, Colour::cyan, TextKind::Bitmap)->isTTF());
    EXPECT_FALSE(makeLabel2("1", Colour::red, Colour::cyan, TextKind::Bitmap)->isTTF());
}

TEST_F(Widgets, ScalingWorksOnLabelsSkeletonsAndNothing) {
    const std::array<engine::Node*, 2> nodes{makeLabel("SCORE", Colour::red), &showButton()};
    for (engine::Node* node : nodes) {
        // Starts from an odd scale, so that a helper which ignored the scale already set would
        // miss its target.
        node->setScale(3);
        scaleToHeight(*node, 80);
        // A cap far above the width must leave the height of 80 alone; the cap of 50 further down
        // then takes effect.
        capWidth(*node, 5000);
        EXPECT_NEAR(heightOf(*node), 80, 0.01);
        capWidth(*node, 50);
        EXPECT_NEAR(widthOf(*node), 50, 0.01);
        // Fitting into 41 leaves a width of 40.5, and a limit of 0 must leave the node as it is.
        shrinkToFit(*node, 41);
        shrinkToFit(*node, 0);
        EXPECT_NEAR(widthOf(*node), 40.5, 0.01);
    }
    auto* empty = engine::create<engine::Node>();
    // A node without content has no height to divide by, so its scale has to stay at 1.
    scaleToHeight(*empty, 80);
    EXPECT_EQ(empty->getScaleX(), 1);
}

TEST_F(Widgets, AButtonIsHitWithinItsCircleInWholePixels) {
    ShootButton& button = showButton();
    scaleToWidth(button, 99.9f);
    EXPECT_TRUE(button.pointCircleCollision({449.9f, 300}));
    // In whole pixels the centre is at 400 and the point 50 away, a miss. With fractions it would
    // be 49.3 from 400.7 and lie inside the radius of 49.95.
    EXPECT_FALSE(button.pointCircleCollision({450, 300}));
    // 40 across and 40 up is about 56.6 from the centre: outside the circle, though inside the
    // square around it.
    EXPECT_FALSE(button.pointCircleCollision({440, 340})) << "within its box";

    EXPECT_TRUE(button.customBoundingBoxCircle({430, 300}));
    EXPECT_FALSE(button.customBoundingBoxCircle({460, 300}));
    // This circle is taken from the "shadow" attachment, so without it even the centre is no hit.
    button.clearAttachment("shadow");
    EXPECT_FALSE(button.customBoundingBoxCircle({400, 300}));
}

TEST_F(Widgets, EachShotClearsUpAfterAQuarterOfASecond) {
    ShootButton& button = showButton();
    ShootButton& spent = showButton(false);
    game.sounds().clear();
    button.shot({410, 310});
    spent.shot({410, 310});
    game.wait(0.1);
    button.shot({390, 290});
    // Each shot adds two children. Both shots are present at 0.1; at 0.25 the first has cleared
    // up, leaving two, and by 0.35 the second has as well.
    EXPECT_EQ(button.getChildren().size(), 4U);
    EXPECT_EQ(game.sounds().count("buttonShoot"), 3);

    game.wait(0.15);
    EXPECT_EQ(button.getChildren().size(), 2U);
    game.wait(0.1);
    EXPECT_TRUE(button.getChildren().empty());
    EXPECT_EQ(button.getAnimation(0), "play");
    // Made with returnsToIdle false, this button keeps its shot animation, whereas the other is
    // back to "play".
    EXPECT_EQ(spent.getAnimation(1), "shot");
}

TEST_F(Widgets, TheNewBadgeIsHiddenUntilItBlinks) {
    ShootButton& button = showButton();
    button.createNewLabel();
    EXPECT_FALSE(game.showsText(text("BUTTONTEXT_NEW")));

    button.addNewLabel();
    int framesShown = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.step();
        framesShown += game.showsText(text("BUTTONTEXT_NEW"));
    }
    // The badge should be visible for about half of the 120 frames, give or take a few at the
    // switches.
    EXPECT_NEAR(framesShown, 60, 4);
}

TEST_F(Widgets, ATextInPlaceOfTheIconFitsTheButtonAtAnyScale) {
    for (const float scale : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        const auto shareOfButton = [&](std::string_view caption) {
            ShootButton& button = showButton();
            button.setScale(scale);
            button.overwriteLabel(caption);
            EXPECT_FALSE(button.getAttachment("icon"));
            // The caption is a child of the button, so its width is multiplied by the button's
            // scale before the two are compared.
            return widthOf(*button.getChildren().front()) * scale / widthOf(button);
        };
        EXPECT_NEAR(shareOfButton("A VERY LONG CAPTION"), 0.9f, 0.001);
        EXPECT_LT(shareOfButton("GO"), 0.8f) << "a short text is not stretched";
    }
}

} // namespace
} // namespace quorrin
