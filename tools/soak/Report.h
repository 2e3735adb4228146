#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace soak {

/// All that is left of a game when its process has ended.
struct Outcome {
    std::uint32_t seed = 0;
    int status = 0; ///< As `wait` gives it.
    std::string diary;
    std::string errors;
};

/// Sums the games of a run up.
class Report {
public:
    /// A failure is printed at once, with the end of its diary.
    void add(const Outcome& outcome);
    void print(double wallSeconds) const;
    int failures() const { return failed; }

private:
    int games = 0;
    int failed = 0;
    std::int64_t frames = 0;
    /// In how many games each thing was seen, by topic and name.
    std::map<std::string, std::map<std::string, int>> sights;
};

} // namespace soak
