/*
 * Builds the uneven and hostile draws on top of between, chance and oneOf, all fed by one
 * generator, so a draw added here shifts the later ones.
 */
#include "tools/soak/Dice.h"

#include <limits>

namespace soak {

bool Dice::every(double seconds) {
    // For 2 seconds the chance is 1 / 120 a frame. A positive time must be at least 1 / 60, or the
    // probability would exceed 1.
    return seconds > 0 && chance(1 / (seconds * framesPerSecond));
}

int Dice::framesUpTo(double seconds) {
    // The inner draw sets the outer one's upper bound: 10 seconds give a bound of 0 to 600, and so
    // about 150 frames on average.
    return between(0, between(0, static_cast<int>(seconds * framesPerSecond)));
}

int Dice::anyBits() {
    return static_cast<int>(generator());
}

int Dice::hostileInt() {
    using Limits = std::numeric_limits<int>;
    return oneOf({0, -1, 1, Limits::min(), Limits::max(), Limits::max() - between(1, 500),
                  between(-12, 70), between(0, 30), between(-100'000, 100'000), anyBits()});
}

std::int64_t Dice::hostileLong() {
    using Limits = std::numeric_limits<std::int64_t>;
    // The first factor is widened before the multiplication, so the product of two 32-bit numbers
    // cannot overflow.
    return oneOf<std::int64_t>({Limits::min(), Limits::max(), hostileInt(), hostileInt(),
                                std::int64_t{anyBits()} * anyBits()});
}

std::string Dice::hostileText() {
    using namespace std::string_literals;
    std::string noise(between(1, 40), 0);
    for (char& byte : noise)
        byte = static_cast<char>(anyBits());

    const std::string piece =
        oneOf({""s, " "s, "\n"s, "n"s, "-"s, "1e99"s, "%s%n%1$d%"s, "a\0b"s, "localplayer"s,
               "../'; --"s, "名前"s, "😀"s, "\u202eمرحبا"s, "e\u0301"s, "\xe3\x81"s, noise,
               std::to_string(hostileLong())});
    std::string text;
    for (int times = oneOf({1, 1, 1, 2, 7, 300}); times > 0; --times)
        text += piece;
    return text;
}

} // namespace soak
