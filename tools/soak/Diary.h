#pragma once

#include <set>
#include <string>
#include <string_view>

namespace soak {

/// What happens in one game, a line at a time on the standard output. Each line is written at
/// once, so the diary of a game that crashes is whole.
class Diary {
public:
    /// Start the lines that the run sums up: "seen TOPIC: NAME", and "frames COUNT" at the end.
    static constexpr std::string_view sightMark = "seen ";
    static constexpr std::string_view framesMark = "frames ";

    void note(std::string_view event) const;
    /// Written the first time only.
    void sight(std::string_view topic, std::string_view name);
    void close() const;

    /// Of game time, which stands still in the background.
    int frames = 0;

private:
    std::set<std::string> sights;
};

} // namespace soak
