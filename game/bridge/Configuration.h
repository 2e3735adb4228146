#pragma once

#include <string_view>

/// The games service's ids and the maker's web addresses, as services.properties gives them.
namespace quorrin::configuration {

/// The text that stands for the weapon within a sentence; empty for an id without a row.
std::string_view wordKey(int weapon);
/// Empty for a weapon without a leaderboard.
std::string_view leaderboardId(int weapon);

// A single space stands for an achievement that does not exist.
std::string_view scoreAchievementId(int weapon);
std::string_view inARowAchievementId(int weapon);
/// For the 1st, 5th, 10th and 20th piece of clothing bought.
std::string_view clothingAchievementId(int purchases);

std::string_view questEventId();
std::string_view facebookPage();
std::string_view twitterPage();

} // namespace quorrin::configuration
