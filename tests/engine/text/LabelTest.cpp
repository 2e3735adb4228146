/*
 * Checks how labels measure, place, colour and draw their letters. A tiny bitmap font with round
 * numbers gives sizes and positions that can be worked out by hand, while installed TrueType fonts
 * serve for outlines, fallback letters and glyph pages, where the tests compare quads with each
 * other instead. Letters are numbered by character, and spaces and line breaks count, but draw
 * returns quads only for letters that show.
 */
#include "engine/text/Label.h"
#include "tests/engine/DrawingTest.h"

namespace engine {
namespace {

constexpr std::string_view smallFont = R"(info face="A small font"
common lineHeight=20
page id=0 file="page.png"
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0
char id=63 x=0 y=0 width=7 height=7 xoffset=0 yoffset=0 xadvance=7 page=0
char id=65 x=8 y=0 width=8 height=12 xoffset=1 yoffset=2 xadvance=10 page=0
char id=201 x=16 y=0 width=8 height=12 xoffset=1 yoffset=2 xadvance=10 page=0
kerning first=65 second=201 amount=-3
)";

// Installed by scripts/setup.sh. The first has no Korean letters.
const std::string japaneseFont = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";
const std::string koreanFont = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";

constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};

class Labels : public DrawingTest {
protected:
    Label& addBitmap(std::string_view text) {
        assets.write("small.fnt", smallFont);
        return add<Label>(loadBitmapFont("small.fnt"), text);
    }

    Label& addTrueType(std::string_view text, float size = 40) {
        // Names the Korean font as the one to try for letters missing from the Japanese one, and
        // is written before the font is loaded.
        assets.write("fonts/fallbacks.txt", koreanFont + '\n');
        return add<Label>(loadTrueTypeFont(japaneseFont, size), text);
    }
};

TEST_F(Labels, SizeFollowsTheText) {
    // The widths are sums of advances: 10 + 5 + 10 = 25 for two letters and a space, and 10 + 10 -
    // 3 = 17 where the kerning applies. A final line break opens a third line, hence 60. The
    // cut-off sequence at the end becomes a single mark, so 7 + 10 + 7 = 24.
    const struct {
        const char* text;
        Size size;
        int letters;
    } cases[]{
        {"", {0, 20}, 0},
        {"A A", {25, 20}, 3},
        {"AÉ", {17, 20}, 2},
        {"A\nÉA\n", {20, 60}, 5},
        // What the font lacks, and what is not UTF-8, is drawn as a question mark.
        {"AZ", {17, 20}, 2},
        {"\xff"
         "A\xe3\x81",
         {24, 20},
         3},
    };
    // One label serves all cases, so letters left over from a longer text would show in the count.
    Label& label = addBitmap("AAAA");
    for (const auto& expected : cases) {
        label.setString(expected.text);
        EXPECT_EQ(label.getContentSize(), expected.size) << expected.text;
        EXPECT_EQ(label.letterCount(), expected.letters) << expected.text;
        EXPECT_EQ(label.getString(), expected.text);
    }
}

TEST_F(Labels, LettersAreFoundByCharacterOnAlignedLines) {
    Label& label = addBitmap("É A\nA");
    // The letter starts at 10 + 5 plus its offset of 1. Heights count from the bottom: the first
    // line's top is at 40, and 40 - 2 - 12 = 26.
    EXPECT_THAT(label.letterBox(2), IsBox(16, 26, 8, 12));
    EXPECT_THAT(label.letterBox(4), IsBox(1, 6, 8, 12));
    label.setHorizontalAlignment(TextAlignment::Centre);
    // The lines are 25 and 10 wide, so centring moves the second by 7.5 and right alignment by 15.
    EXPECT_THAT(label.letterBox(4), IsAt(8.5, 6));
    label.setHorizontalAlignment(TextAlignment::Right);
    EXPECT_THAT(label.letterBox(4), IsAt(16, 6));
    EXPECT_EQ(label.letterBox(5), Rect{});
    EXPECT_EQ(label.letterBox(-1), Rect{});

    label.setPosition({100, 100});
    label.setScale(2);
    // The letter's centre (20, 12) lies (7.5, -8) from the middle of the 25 by 40 label, which
    // sits at its position; doubled, that is (15, -16).
    EXPECT_THAT(label.letterWorldPosition(4), IsAt(115, 84));
    EXPECT_THAT(draw().back().box.centre(), IsAt(115, 84));
}

TEST_F(Labels, LettersFollowTheLabelUnlessColoured) {
    Label& label = addBitmap("A A");
    label.setColor(red);
    label.setLetterColor(2, blue);
    label.setOpacity(100);
    EXPECT_EQ(draw().at(0).color, premultiply(red, 100));
    // Letter 2 is the second quad because the space draws none. Its own colour replaces the
    // label's, but the opacity still applies.
    EXPECT_EQ(draw().at(1).color, premultiply(blue, 100));
}

TEST_F(Labels, OutlinesLieUnderAllLettersInOneDrawCall) {
    Label& label = addTrueType("あ H");
    label.setColor(red);
    label.setOutline(blue, 3);

    const auto quads = draw();
    // Two outlines come first and then two fills. Drawn letter by letter, an outline could cover
    // the fill of its neighbour.
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(harness.engine().drawList().batches().size(), 1u);
    EXPECT_EQ(quads[1].color, premultiply(blue, opaque));
    EXPECT_EQ(quads[2].color, premultiply(red, opaque));
    const Rect fill = quads[3].box;
    EXPECT_THAT(quads[1].box, IsBox(fill.x - 3, fill.y - 3, fill.width + 6, fill.height + 6));
}

// Layouts that stack labels by their heights keep outlined ones apart.
TEST_F(Labels, AnOutlineIsMeasuredWithTheLabelAndDrawnInsideIt) {
    for (const char* text : {"あ H", "警\n警", ""}) {
        Label& label = addTrueType(text);
        const Size plainSize = label.getContentSize();
        label.setOutline(blue, 3);
        // Room for 3 on either side, even around an empty text.
        EXPECT_EQ(label.getContentSize(), (Size{plainSize.width + 6, plainSize.height + 6}))
            << text;
        const Rect inside = label.getBoundingBox();
        for (const auto& quad : draw()) {
            EXPECT_GE(quad.box.x, inside.x) << text;
            EXPECT_GE(quad.box.y, inside.y) << text;
            EXPECT_LE(quad.box.right(), inside.right()) << text;
            EXPECT_LE(quad.box.top(), inside.top()) << text;
        }
        label.setOutline(blue, 0);
        EXPECT_EQ(label.getContentSize(), plainSize) << text;
        // Otherwise the next round's draw would return this label's quads too, which need not lie
        // inside the new box.
        label.removeFromParent();
    }

    // A bitmap font draws no outline, so it takes no room.
    Label& bitmap = addBitmap("A");
    bitmap.setOutline(blue, 3);
    EXPECT_EQ(bitmap.getContentSize(), (Size{10, 20}));
}

TEST_F(Labels, EnlargedTrueTypeLettersAreDrawnAtTheSizeShownOutlinesToo) {
    Label& label = addTrueType("あ", 40);
    label.setOutline(blue, 3);
    const Size size = label.getContentSize();
    const Rect letter = label.letterBox(0);
    for (const float scale : {1.f, 1.6f, 2.5f, 0.5f}) {
        label.setScale(scale);
        const auto quads = draw();
        ASSERT_EQ(quads.size(), 2u);
        const auto vertices = harness.engine().drawList().vertices();
        const float texture =
            static_cast<float>(harness.engine().drawList().batches()[0].texture->size.width);
        for (std::size_t quad = 0; quad < quads.size(); ++quad) {
            // Texture positions are fractions of the width, so this gives the glyph's width in
            // texels. Enlarged letters need one texel per unit shown; at half size the glyph made
            // for 40 is good enough, which gives two.
            const float texels = texture * (vertices[4 * quad + 1].texturePosition.x -
                                            vertices[4 * quad].texturePosition.x);
            // Shrunk letters may be drawn larger than shown.
            EXPECT_NEAR(texels / quads[quad].box.width, std::max(1 / scale, 1.f), 0.07) << scale;
        }
        EXPECT_NEAR(quads[0].box.width - quads[1].box.width, 6 * scale, 1.5) << scale;
        // Drawing from larger glyphs must not disturb the layout, which stays in the label's own
        // units.
        EXPECT_EQ(label.getContentSize(), size);
        EXPECT_THAT(label.letterBox(0), IsBox(letter.x, letter.y, letter.width, letter.height));
    }
}

TEST_F(Labels, OutlinedLinesDoNotTouchInAFontWithoutLeading) {
    addTrueType("警\n警").setOutline(blue, 3);
    const auto quads = draw();
    // Both quads are outlines, the upper line's first, as fills are drawn after them.
    EXPECT_GE(quads.at(0).box.y, quads.at(1).box.top());
}

TEST_F(Labels, TrueTypeTriesTheFallbacksBeforeAReplacementMark) {
    addTrueType("한\U0010FFFD\xff");
    const auto quads = draw();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_NE(quads[0].textureCorner, quads[1].textureCorner);
    // A character that neither font has and a byte that is not UTF-8 share one mark, while the
    // Korean letter has a glyph of its own.
    EXPECT_EQ(quads[1].textureCorner, quads[2].textureCorner);
}

TEST_F(Labels, GlyphsOverflowOntoANewPage) {
    addTrueType("あいうえおかきくけこさしすせそたちつてと", 400);
    for (const DrawnQuad& quad : draw()) {
        EXPECT_LE(quad.textureCorner.x, 1);
        EXPECT_LE(quad.textureCorner.y, 1);
    }
    // Twenty letters of this size do not fit on one page, and a page is a texture of its own,
    // which needs a separate batch.
    EXPECT_GT(harness.engine().drawList().batches().size(), 1u);
}

} // namespace
} // namespace engine
