/*
 * Gives the engine a small good file of each kind and then damaged ones, and checks that a bad
 * file costs one warning, beginning with the name of the file at fault, and leaves nodes that draw
 * nothing. The good files lean on each other, the skeleton and the effect on the atlas, so all are
 * written before a test begins. A damaged file is used together with good ones, which leaves the
 * blame in no doubt.
 */
#include "engine/files/Assets.h"
#include "engine/particles/Emitter.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "tests/engine/DrawingTest.h"

#include <map>

namespace engine {
namespace {

// A good file of each kind, by the ending of its name.
const std::map<std::string, std::string> goodFiles{
    {"atlas", "page page.png\nregion 0 0 8 8 0 0 8 8 dot\n"},
    {"json", R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
        "slots": [{"name": "s", "bone": "arm", "attachment": "dot", "color": "ffffffff"}],
        "skins": {"default": {"s": {"dot": {"width": 8, "height": 8}}}},
        "animations": {"a": {"bones": {"arm": {"rotate": [[0, 0, "stepped"], [1, 5]]}}}}})"},
    {"fnt", "common lineHeight=20\npage id=0 file=\"page.png\"\n"
            "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=9 page=0\n"},
    {"effect", "<plist><dict><key>atlas</key><string>good.atlas</string>"
               "<key>texture</key><string>dot</string>"
               "<key>count</key><integer>1</integer></dict></plist>"},
    {"sheet", R"(<plist><dict><key>pages</key><array><string>page.png</string></array>
        <key>frames</key><dict><key>dot</key><dict><key>page</key><integer>0</integer>
        <key>x</key><integer>16</integer><key>y</key><integer>24</integer>
        <key>width</key><integer>4</integer><key>height</key><integer>8</integer>
        <key>left</key><integer>1</integer><key>top</key><integer>2</integer>
        <key>fullWidth</key><integer>10</integer><key>fullHeight</key><integer>20</integer>
        </dict></dict></dict></plist>)"},
};

class AssetFiles : public DrawingTest {
protected:
    AssetFiles() {
        for (const auto& [kind, content] : goodFiles)
            assets.write("good." + kind, content);
    }

    /// Does with the file what the game would.
    void use(const std::string& file) {
        // Goes by the end of the name, so that "good.atlas", "half.atlas" and "12.atlas" are all
        // used alike. An atlas is paired with the good skeleton and a skeleton with the good
        // atlas.
        if (file.ends_with("atlas"))
            add<Skeleton>("good.json", file, 1.f).setAnimation(0, "a", true);
        else if (file.ends_with("json"))
            add<Skeleton>(file, "good.atlas", 1.f).setAnimation(0, "a", true);
        else if (file.ends_with("fnt"))
            EXPECT_GT(add<Label>(loadBitmapFont(file), "A").getContentSize().height, 0);
        else if (file.ends_with("ttf"))
            add<Label>(loadTrueTypeFont(file, 20), "A").setOutline(black, 2);
        else if (file.ends_with("effect"))
            add<Emitter>(file);
        else
            harness.engine().assets().addSpriteSheet(file);
        harness.step();
    }

    // Uses the file twice and expects one warning, as a failure has to be remembered. The blamed
    // file is another one when the file names something that is missing. Nodes of earlier calls
    // stay in the scene, so a test that calls this must not have drawn anything good before.
    void expectRefused(const std::string& file, const std::string& blamedFile) {
        use(file);
        use(file);
        EXPECT_THAT(warnings(), testing::ElementsAre(testing::StartsWith(blamedFile))) << file;
        EXPECT_TRUE(draw().empty()) << file;
    }
};

TEST_F(AssetFiles, GoodFilesAreDrawn) {
    for (const auto& [kind, content] : goodFiles)
        use("good." + kind);
    // The two skeletons, the label's one letter and the effect's one particle make four; the sheet
    // only makes its frames known.
    EXPECT_EQ(draw().size(), 4u);
}

TEST_F(AssetFiles, ATrimmedSheetFrameKeepsItsWholeSize) {
    use("good.sheet");
    // The whole frame of 10 by 20 lies around the origin, though only 4 by 8 of it are stored.
    // Those begin 1 from the left and 2 from the top: x is -5 + 1 = -4, and y runs from 10 - 2 = 8
    // down to 0.
    EXPECT_THAT(add<Sprite>("dot").getBoundingBox(), IsBox(-5, -10, 10, 20));
    EXPECT_THAT(draw().at(0).box, IsBox(-4, 0, 4, 8));
    EXPECT_THAT(draw().at(0).textureCorner, IsAt(0.25, 0.5));
}

TEST_F(AssetFiles, AMissingEmptyOrTruncatedFileGivesOneLineAndAnEmptyNode) {
    auto files = goodFiles;
    // The start of a TrueType file that announces sixteen tables, with none following. The length
    // of 6 is given because the text would otherwise end at its first zero byte.
    files["ttf"] = std::string("\0\1\0\0\0\x10", 6) + "not the sixteen tables of a font";
    for (const auto& [kind, content] : files) {
        assets.write("empty." + kind, "");
        assets.write("half." + kind, content.substr(0, content.size() / 2));
        // Two characters, as the last one may be a mere line break. The fnt file then ends in
        // "page=" without its number, and the atlas names its region "do".
        assets.write("nearly." + kind, content.substr(0, content.size() - 2));
        for (const char* name : {"missing.", "empty.", "half.", "nearly."})
            expectRefused(name + kind, name + kind);
    }
}

TEST_F(AssetFiles, NonsenseGivesOneLineAndAnEmptyNode) {
    // Well-formed but 100,000 levels deep, like the list below: a reader that called itself for
    // every level without a limit could run out of stack.
    std::string deepArrays;
    for (int level = 0; level < 100'000; ++level)
        deepArrays += "<array>";
    for (int level = 0; level < 100'000; ++level)
        deepArrays += "</array>";
    const std::string deepList = std::string(100'000, '[') + std::string(100'000, ']');

    // The first place where the good text stands is replaced by the damaged one. Some faults show
    // only in context: with "parent" set to "arm", that bone is its own parent, and with a full
    // height of 9, a frame 8 high and 2 from the top would reach to 10.
    const struct {
        std::string kind;
        std::string good;
        std::string damaged;
    } cases[]{
        {"atlas", "page page.png\n", ""},
        {"atlas", "0 0 8 8 0", "60 0 8 8 0"},
        {"atlas", "0 0 8 8 0", "2147483647 0 8 8 0"},
        {"atlas", "8 8 0 0 8 8", "0 0 0 0 0 0"},
        {"atlas", "8 8 dot", "8 eight dot"},
        {"json", R"("parent": "root")", R"("parent": "arm")"},
        {"json", R"("bone": "arm")", R"("bone": 7)"},
        {"json", R"("attachment": "dot")", R"("attachment": "dash")"},
        {"json", R"("attachment": "dot")", R"("attachment": )" + deepList},
        {"json", R"("width")", R"("region": "dash", "width")"},
        {"json", "ffffffff", "white"},
        {"json", "rotate", "shear"},
        {"json", R"("stepped")", "[0.5]"},
        {"json", "[1, 5]", "[-1, 5]"},
        {"json", "[1, 5]", "[1]"},
        {"json", "[1, 5]", "[1, 1e300]"},
        {"fnt", "lineHeight=20", "lineHeight=0"},
        {"fnt", "xadvance=9", "xadvance=nan"},
        {"fnt", "width=8", "width=-8"},
        {"fnt", "page=0", "page=1"},
        {"effect", ">1<", ">1000000<"},
        {"effect", ">1<", ">1e30<"},
        {"effect", ">dot<", ">blot<"},
        {"effect", "<integer>1</integer>", "<true/>"},
        {"effect", "<integer>1</integer>", ""},
        {"effect", "<integer>1</integer>", deepArrays},
        {"sheet", ">0<", ">-1<"},
        {"sheet", ">20<", ">9<"},
        {"sheet", "<key>left</key>", ""},
        // A page or an atlas that is missing takes the blame itself.
        {"atlas", "page.png", "lost1.png"},
        {"fnt", "page.png", "lost2.png"},
        {"effect", "good.atlas", "lost3.atlas"},
        {"sheet", "page.png", "lost4.png"},
    };
    int number = 0;
    for (const auto& [kind, good, damaged] : cases) {
        // A new name for each case, since a file that has failed once gives no second warning. The
        // lost pages and atlases are numbered for the same reason.
        const std::string file = std::to_string(++number) + '.' + kind;
        std::string content = goodFiles.at(kind);
        // The good text has to occur in the good file: if it did not, replace() would throw for a
        // position beyond the end.
        assets.write(file, content.replace(content.find(good), good.size(), damaged));
        expectRefused(file, damaged.starts_with("lost") ? damaged : file);
    }
}

TEST_F(AssetFiles, TheFramesOfADamagedSheetHaveNoLinesOfTheirOwn) {
    std::string lostPage = goodFiles.at("sheet");
    lostPage.replace(lostPage.find("page.png"), 8, "lost.png");
    assets.write("lost.sheet", lostPage);
    assets.write("cut.sheet", goodFiles.at("sheet").substr(0, 100));
    for (const std::string blamed : {"lost.png", "cut.sheet"}) {
        use(blamed == "lost.png" ? "lost.sheet" : blamed);
        // A frame that the sheet should have held, twice, and one that it never had. None may add
        // a line, since the sheet's own warning already accounts for missing frames.
        for (const char* frame : {"dot", "dash", "dot"})
            add<Sprite>(frame);
        EXPECT_THAT(warnings(), testing::ElementsAre(testing::StartsWith(blamed)));
    }
}

} // namespace
} // namespace engine
