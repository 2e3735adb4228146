/*
 * Checks the text formatter, the English and Japanese text bundles and the ids that the
 * configuration hands to the host. The bundles are read from a ScriptedHost, which also records
 * the keys that a lookup misses. The formatter and the ids need no running game.
 */
#include "game/bridge/Texts.h"

#include "game/bridge/Configuration.h"
#include "tests/support/ScriptedHost.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace quorrin {
namespace {

TEST(FormatText, TakesOnlyTheExpectedConversion) {
    // One number fills a plain conversion once or a positional one wherever it recurs. A doubled
    // percent sign shrinks to one, and whatever is not recognised is copied unchanged.
    const std::pair<const char*, const char*> withNumber[]{
        {"+%d coins", "+-7 coins"},
        {"%i", "-7"},
        {"%1$d of %1$d", "-7 of -7"},
        {"%d and %d", "-7 and %d"},
        {"100%% %d%", "100% -7%"},
        {"%%d", "%d"},
        {"%s%n%x %d", "%s%n%x -7"},
        {"%5d %2$d %1$", "%5d %2$d %1$"},
        {"", ""},
    };
    for (const auto& [format, expected] : withNumber)
        EXPECT_EQ(formatText(format, -7), expected) << format;

    // The argument is pasted in without being scanned, so its own percent signs survive.
    EXPECT_EQ(formatText("%d: %s joined, %s", "5%s%%n"), "%d: 5%s%%n joined, %s");
    EXPECT_EQ(formatText("%1$s が参戦", "Ann"), "Ann が参戦");
}

TEST(FormatText, CutsBetweenCharacters) {
    // Four bytes in UTF-8, so with 0 to 3 bytes of room the whole character is dropped, and with 4
    // it fits but the "!" does not.
    const std::string gun = "\U0001F52B";
    for (std::size_t room = 0; room <= gun.size(); ++room) {
        const std::string filler(maxFormattedBytes - room, 'x');
        EXPECT_EQ(formatText(filler + "%s!", gun), room == gun.size() ? filler + gun : filler);
    }
}

TEST(Bundles, HoldTheSameKeysWithTheSameConversions) {
    const ScriptedHost host;
    EXPECT_EQ(host.english.size(), host.japanese.size());

    const auto conversion = [](const std::string& text) {
        // Without the min, a text with no percent sign would make substr throw.
        return text.substr(std::min(text.find('%'), text.size()), 2);
    };
    for (const auto& [key, text] : host.english) {
        ASSERT_TRUE(host.japanese.contains(key)) << key;
        EXPECT_EQ(conversion(text), conversion(host.japanese.at(key))) << key;
        EXPECT_TRUE(std::ranges::all_of(text, [](unsigned char c) { return c < 0x7F; }))
            << key << " needs more than the bitmap fonts draw";
    }
    for (int place = 1; place <= 99; ++place)
        EXPECT_TRUE(host.english.contains("BRPLACE" + std::to_string(place))) << place;
}

TEST(Bundles, ScriptedHostReportsAKeyThatTheyLack) {
    ScriptedHost host;
    EXPECT_EQ(localised("GOT_X_COINS", 25), "+25 COINS!");
    localised("NO_SUCH_TEXT");
    EXPECT_THAT(host.missingTexts(), testing::ElementsAre("NO_SUCH_TEXT"));
}

TEST(Configuration, GivesDistinctIdsOfOneForm) {
    using namespace configuration;
    std::set<std::string_view> ids{questEventId()};
    for (int weapon = 0; weapon < 25; ++weapon)
        ids.insert(
            {leaderboardId(weapon), scoreAchievementId(weapon), inARowAchievementId(weapon)});
    for (const int purchases : {1, 5, 10, 20})
        ids.insert(clothingAchievementId(purchases));

    ids.erase(" ");
    // 1 quest, 25 leaderboards, 23 + 23 achievements and 4 for clothing, once the shared blank is
    // erased.
    EXPECT_EQ(ids.size(), 76u);
    for (const auto id : ids) {
        EXPECT_EQ(id.size(), 18u);
        EXPECT_EQ(id.substr(0, 16), questEventId().substr(0, 16));
    }

    EXPECT_EQ(leaderboardId(7330), "");
    // 8 and 9 are inside the range looped over above, yet have no achievements; 25 and -1 lie just
    // outside it.
    for (const int weapon : {8, 9, 25, -1}) {
        EXPECT_EQ(scoreAchievementId(weapon), " ");
        EXPECT_EQ(inARowAchievementId(weapon), " ");
    }
    EXPECT_THAT(std::string(twitterPage()), testing::StartsWith("https://"));
}

} // namespace
} // namespace quorrin
