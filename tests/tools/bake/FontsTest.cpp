#include "tests/tools/bake/Bakery.h"

namespace bake {
namespace {

using testing::HasSubstr;

const std::string typeface = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
const std::string lettering = "lettering " + typeface + "\n  lineHeight 100\n  capHeight 60\n";

/// A field of the line that begins with `start`.
int field(const std::string& font, const std::string& start, const std::string& name) {
    const std::size_t line = font.find(start + " ");
    return std::stoi(font.substr(font.find(" " + name + "=", line) + name.size() + 2));
}

/// The pixel of a glyph that lies `inset` from its left edge, half-way up.
Pixel pixelOf(const Bakery& bakery, const std::string& name, const std::string& glyph, int inset) {
    const std::string font = bakery.baked("ipadhd/" + name + ".fnt");
    return bakery.bakedPicture("ipadhd/" + name + "-0.png")
        .at(field(font, glyph, "x") + inset,
            field(font, glyph, "y") + field(font, glyph, "height") / 2);
}

TEST(Fonts, ALetterLiesInsideItsOutlineAtEveryResolution) {
    Bakery bakery;
    bakery.write("fonts/a.txt", lettering + "  outline 8\n  edge 3\n  space 20\n  kern I I -4\n"
                                            "  font fat\n    characters 20 49 4e00\n"
                                            "    outline #ff0000\n    edge #0000ff\n"
                                            "  font thin\n    characters 20 49\n"
                                            "    letter #00ff00\n");
    bakery.bake();

    const std::string letterI = "char id=73";
    for (const auto& [folder, divisor] : {std::pair{"ipadhd/", 1}, {"hd/", 2}, {"sd/", 4}}) {
        const std::string fat = bakery.baked(folder + std::string("fat.fnt"));
        const std::string thin = bakery.baked(folder + std::string("thin.fnt"));
        EXPECT_EQ(field(fat, "common", "lineHeight"), 100 / divisor);
        EXPECT_EQ(field(fat, "char id=32", "xadvance"), 20 / divisor);
        EXPECT_EQ(field(fat, "kerning", "amount"), -4 / divisor);
        EXPECT_NEAR(field(fat, letterI, "height"), (60 + 2 * 8.0) / divisor, 2);
        EXPECT_THAT(fat, testing::Not(HasSubstr("id=19968"))) << "the typeface lacks it";
        for (const char* metric : {"width", "height", "xoffset", "yoffset", "xadvance"})
            EXPECT_EQ(field(fat, letterI, metric), field(thin, letterI, metric)) << metric;
    }

    EXPECT_EQ(pixelOf(bakery, "fat", letterI, 1).alpha, 255);
    EXPECT_EQ(pixelOf(bakery, "fat", letterI, 1).blue, 255);
    EXPECT_EQ(pixelOf(bakery, "fat", letterI, 5).red, 255);
    EXPECT_EQ(pixelOf(bakery, "fat", letterI, 14).red, 255);
    EXPECT_EQ(pixelOf(bakery, "thin", letterI, 4).alpha, 0);
    EXPECT_EQ(pixelOf(bakery, "thin", letterI, 14).green, 255);
}

TEST(Fonts, TrueTypeFilesAreCopiedAndTheFallbacksListed) {
    Bakery bakery;
    bakery.write("own.ttf", "bytes");
    bakery.write("fonts/a.txt", "truetype main.otf own.ttf\n"
                                "truetype z.ttf own.ttf fallback\n"
                                "truetype a.ttf own.ttf fallback\n");
    bakery.bake();
    EXPECT_EQ(bakery.baked("common/fonts/main.otf"), "bytes");
    EXPECT_EQ(bakery.baked("common/fonts/fallbacks.txt"), "fonts/z.ttf\nfonts/a.ttf\n");
}

TEST(Fonts, ABadRecipeStopsTheBakeWithItsPlaceAndTheReason) {
    const std::string font = "  font f\n    letter #ffffff\n    characters ";
    const std::pair<std::string, std::string> cases[] = {
        {lettering + font + "5a-41", "fonts/a.txt:6: \"5a-41\" is no range"},
        {lettering + font + "4g", "fonts/a.txt:6: \"4g\" is not hexadecimal"},
        {lettering + "  font f\n    letter red", "fonts/a.txt:5: a colour is"},
        {lettering + "  font f\n    characters 41", "fonts/a.txt:4: a font needs"},
        {lettering + "  capHeight 2100\n" + font + "49", "fonts/a.txt:5: a letter is larger"},
        {"lettering " + typeface, "fonts/a.txt:1: lineHeight"},
        {"lettering fonts/a.txt\n  lineHeight 9\n  capHeight 5\n" + font + "41", "not a font file"},
        {"truetype a.ttf /no/such.ttf", "/no/such.ttf"},
    };
    for (const auto& [recipe, complaint] : cases) {
        Bakery bakery;
        bakery.write("fonts/a.txt", recipe);
        EXPECT_THAT(bakery.complaint(), HasSubstr(complaint));
    }
}

} // namespace
} // namespace bake
