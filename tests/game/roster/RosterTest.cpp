/*
 * Fills the app's list through two separate populators, then checks that it holds 9970 names, not
 * twice as many, each one short enough and drawable.
 */
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "game/roster/OptionsPopulator.h"
#include "tests/game/GameTest.h"

#include <utf8cpp/utf8.h>

namespace quorrin {
namespace {

using Roster = GameTest;

TEST_F(Roster, IsFilledOnceWithNamesThatFitAndThatTheFontsCanDraw) {
    const std::vector<std::string>& names = game.app().brOptionsVec;
    ASSERT_TRUE(names.empty());
    game.app().optionsPopulator->populateOptions();
    OptionsPopulator().populateOptions();
    ASSERT_EQ(names.size(), 9970U);

    const engine::FontPtr font = engine::loadTrueTypeFont("fonts/font2.otf", 12);
    for (const std::string& name : names) {
        const std::u32string characters = utf8::utf8to32(name);
        // The limits use different units: an accented letter of two UTF-8 bytes counts twice
        // towards 56 but once towards 30.
        EXPECT_TRUE(!name.empty() && name.size() <= 56 && characters.size() <= 30) << name;
        for (const char32_t character : characters)
            EXPECT_TRUE(character >= U' ' && font->glyph(character)) << name;
    }
}

} // namespace
} // namespace quorrin
