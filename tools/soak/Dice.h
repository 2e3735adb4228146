#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>

namespace soak {

/// All the chance of one game, apart from the game's own.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator(seed) {}

    /// Both bounds included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(generator); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(generator); }
    /// For a caller that asks once a frame: true about every so many seconds, or never for zero.
    bool every(double seconds);
    /// A number of frames, up to that many seconds. Short waits are the likelier.
    int framesUpTo(double seconds);

    template <class Range>
    auto oneOf(const Range& choices) {
        return *std::next(std::begin(choices),
                          between(0, static_cast<int>(std::size(choices)) - 1));
    }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return oneOf<std::initializer_list<T>>(choices);
    }

    // Values that nobody should send, among some that anybody might
    int anyBits();
    int hostileInt();
    std::int64_t hostileLong();
    std::string hostileText();

private:
    std::mt19937 generator;
};

inline constexpr int framesPerSecond = 60;

} // namespace soak
