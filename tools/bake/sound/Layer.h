#pragma once

#include <cstdint>
#include <vector>

namespace bake {

inline constexpr int sampleRate = 44100;

/// One channel of sound, within -1 to 1 once mastered.
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Saw, Square, Noise, Pluck };

/// A frequency that starts at `from` and settles at `to`; unused while 0.
struct Sweep {
    double from = 0, to = 0;
};

/// One oscillator with its filters and envelope. Times are seconds, frequencies hertz.
struct Layer {
    Wave wave = Wave::Sine;
    double at = 0;
    double gain = 1;

    Sweep pitch{440, 440};
    double glide = 0.05; ///< in which a sweep covers about two thirds of its way
    double vibrato = 0;  ///< depth in semitones
    double rate = 6;     ///< of the vibrato
    double fm = 0;       ///< depth of a phase modulation that fades with the envelope
    double ratio = 2;    ///< of the modulator to the pitch

    Sweep lowpass, highpass, bandpass;
    double q = 0.7;
    double drive = 0; ///< saturation after the envelope

    double attack = 0.001;
    double decay = 0.3; ///< to fall by 60 dB towards `sustain`
    double sustain = 0;
    double hold = 0; ///< when the release begins; 0 lets the layer ring out
    double release = 0.08;

    /// Multiplies every frequency.
    void tune(double factor);
    /// Multiplies every time.
    void stretch(double factor);
};

/// Adds the layer to `track`, which grows as needed. The seed decides its noise.
void synthesise(const Layer& layer, std::uint32_t seed, Samples& track);

} // namespace bake
