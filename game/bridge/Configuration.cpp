/*
 * Looks up service ids and page addresses in a properties text that is compiled into the program,
 * so nothing is read from disk at run time. Each public function names or builds a key, and lookUp
 * scans the text from its start for the line with that key. The results are views into constant
 * text, so they stay valid as long as the program runs.
 */
#include "game/bridge/Configuration.h"

#include <algorithm>
#include <string>

namespace quorrin::configuration {
namespace {

constexpr std::string_view file =
#include "generated/services.properties.inc"
    ;

constexpr std::string_view noAchievement = " ";

// The order must match that of the words after a weapon's key, since lookUp skips as many words as
// the value says.
enum WeaponColumn { WordKey, Leaderboard, ScoreAchievement, InARowAchievement };

/// Takes the next word off the front of `line`.
std::string_view takeWord(std::string_view& line) {
    line.remove_prefix(std::min(line.find_first_not_of(" ="), line.size()));
    const auto word = line.substr(0, line.find_first_of(" ="));
    line.remove_prefix(word.size());
    return word;
}

/// One of the words of the line "key = word word ...", or the empty text.
std::string_view lookUp(std::string_view key, int column = 0) {
    for (auto rest = file; !rest.empty();) {
        auto line = rest.substr(0, rest.find('\n'));
        // The newline goes with its line; the cap covers a last line that has none.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (takeWord(line) != key)
            continue;
        // The key is already taken off, so column 2 of "weapon.3 = a b c" skips a and b and gives
        // c. A line with too few words gives the empty text.
        for (int skipped = 0; skipped < column; ++skipped)
            takeWord(line);
        return takeWord(line);
    }
    return {};
}

std::string_view weaponId(int weapon, WeaponColumn column) {
    return lookUp("weapon." + std::to_string(weapon), column);
}

std::string_view orNoAchievement(std::string_view id) {
    return id.empty() ? noAchievement : id;
}

} // namespace

std::string_view wordKey(int weapon) {
    return weaponId(weapon, WordKey);
}

std::string_view leaderboardId(int weapon) {
    return weaponId(weapon, Leaderboard);
}

std::string_view scoreAchievementId(int weapon) {
    return orNoAchievement(weaponId(weapon, ScoreAchievement));
}

std::string_view inARowAchievementId(int weapon) {
    return orNoAchievement(weaponId(weapon, InARowAchievement));
}

std::string_view clothingAchievementId(int purchases) {
    return orNoAchievement(lookUp("clothing." + std::to_string(purchases)));
}

std::string_view questEventId() {
    return lookUp("questEvent");
}

std::string_view facebookPage() {
    return lookUp("page.facebook");
}

std::string_view twitterPage() {
    return lookUp("page.twitter");
}

} // namespace quorrin::configuration
