/*
 * Renders one layer and adds it to a track. Each sample goes from the oscillator through the
 * filters, is multiplied by the envelope, then saturated and scaled by the gain. Pitch and
 * cut-offs are set at the start of a block of `controlStep` samples and hold throughout it, while
 * the level moves in a straight line. Oscillator and filters keep their state between blocks, and
 * both need `set` before their first sample.
 */
#include "tools/bake/sound/Layer.h"

#include "tools/bake/sound/Filter.h"

#include <random>

namespace bake {
namespace {

constexpr double tau = 2 * std::numbers::pi;

/// Pitch, cut-offs and envelope are worked out once in this many samples.
constexpr std::size_t controlStep = 16;

// Falls to a thousandth over `seconds`; half that time gives about 0.032.
double fadeOver(double seconds, double time) {
    return std::pow(0.001, time / seconds);
}

// Rises in a straight line, then falls towards `sustain`. The release multiplies this level
// instead of replacing it, so it starts without a jump. `hold` counts from the layer's start, not
// from the end of the attack. With an attack of 0 the division is not reached.
double envelope(const Layer& layer, double time) {
    if (time < layer.attack)
        return time / layer.attack;
    const double level =
        layer.sustain + (1 - layer.sustain) * fadeOver(layer.decay, time - layer.attack);
    const bool isReleased = layer.hold > 0 && time > layer.hold;
    return isReleased ? level * fadeOver(layer.release, time - layer.hold) : level;
}

double lengthOf(const Layer& layer) {
    const double rungOut = layer.attack + layer.decay;
    if (layer.hold == 0)
        return rungOut;
    const double released = layer.hold + layer.release;
    // Without sustain the layer ends at whichever fade finishes first: ringing out at 0.301 s and
    // released at 0.18 s, it lasts 0.18 s.
    return layer.sustain > 0 ? released : std::min(rungOut, released);
}

// Moves evenly in pitch rather than in hertz. From 880 to 440, it is 880 at time 0 and about 568
// after one `glide`. Both ends must be above 0.
double frequencyAt(const Sweep& sweep, const Layer& layer, double time) {
    return sweep.to * std::pow(sweep.from / sweep.to, std::exp(-time / layer.glide));
}

class Oscillator {
public:
    Oscillator(const Layer& layer, std::uint32_t seed) : layer(layer), random(seed) {}

    void set(double time) {
        const double wobble = layer.vibrato * std::sin(tau * layer.rate * time);
        // In turns per sample. The cap keeps the pitch below half the sample rate, and keeps
        // `pluck` from reading past the end of its history.
        step = std::min(frequencyAt(layer.pitch, layer, time) * std::exp2(wobble / 12) / sampleRate,
                        0.45);
    }

    double next(double level) {
        phase += step;
        // `phase` itself is not wrapped, as `modulation` multiplies it by a ratio that need not be
        // whole, and wrapping would make that jump.
        const double turn = phase - std::floor(phase);
        switch (layer.wave) {
        case Wave::Sine:
            return std::sin(tau * turn + (layer.fm == 0 ? 0 : modulation(level)));
        case Wave::Triangle:
            return 4 * std::abs(turn - 0.5) - 1;
        case Wave::Saw:
            return saw(turn);
        case Wave::Square:
            // Two saws half a turn apart leave a square: at 0.25 it is -0.5 - 0.5 = -1, at 0.75 it
            // is 1. Both jumps come out rounded.
            return saw(turn) - saw(turn < 0.5 ? turn + 0.5 : turn - 0.5);
        case Wave::Noise:
            return noise();
        case Wave::Pluck:
            break;
        }
        return pluck();
    }

private:
    double modulation(double level) const {
        return layer.fm * level * std::sin(tau * phase * layer.ratio);
    }

    double noise() { return 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1; }

    /// The jump is rounded off over two samples, which keeps high notes free of aliasing.
    double saw(double turn) const {
        // At the jump itself the correction cancels the ramp: for turn 0 the sum is -1 + 1 = 0,
        // halfway between the two ends.
        const double sinceJump = std::min(turn / step, 1.0);
        const double untilJump = std::min((1 - turn) / step, 1.0);
        return 2 * turn - 1 + (1 - sinceJump) * (1 - sinceJump) - (1 - untilJump) * (1 - untilJump);
    }

    /// A string: one period of a rough ramp that runs round a delay line and dulls on each pass.
    double pluck() {
        // Averaging two neighbours reads half a sample early, which the 0.5 makes up for. With a
        // period of 100, sample 101 gives 1.5, and the weights centre on sample 1, exactly one
        // period back. Below 1 there is no earlier neighbour yet, so the first period is made from
        // the ramp and noise.
        const double source = static_cast<double>(history.size()) - (1 / step - 0.5);
        double sample = 0;
        if (source < 1) {
            sample = 0.7 * (1 - 2 * phase) + 0.4 * noise();
        } else {
            const auto index = static_cast<std::size_t>(source);
            const double part = source - static_cast<double>(index);
            sample =
                ((1 - part) * history[index - 1] + history[index] + part * history[index + 1]) / 2;
        }
        return history.emplace_back(sample);
    }

    const Layer& layer;
    std::mt19937 random;
    double phase = 0, step = 0;
    std::vector<double> history;
};

class Filters {
public:
    explicit Filters(const Layer& layer) : layer(layer) {
        // The filters in use run in series, in this order.
        for (const auto& [sweep, output] : {std::pair{layer.lowpass, &Filter::Output::low},
                                            std::pair{layer.highpass, &Filter::Output::high},
                                            std::pair{layer.bandpass, &Filter::Output::band}})
            if (sweep.from > 0)
                stages.push_back({sweep, output, {}});
    }

    void set(double time) {
        for (Stage& stage : stages)
            stage.filter.set(frequencyAt(stage.cutOff, layer, time), layer.q);
    }

    double step(double sample) {
        for (Stage& stage : stages)
            sample = stage.filter.step(sample).*stage.output;
        return sample;
    }

private:
    struct Stage {
        Sweep cutOff;
        double Filter::Output::*output;
        Filter filter;
    };

    const Layer& layer;
    std::vector<Stage> stages;
};

} // namespace

// An unused sweep stays at 0 and so stays unused. The vibrato's rate is left as it is.
void Layer::tune(double factor) {
    for (Sweep* sweep : {&pitch, &lowpass, &highpass, &bandpass})
        *sweep = {sweep->from * factor, sweep->to * factor};
}

// A `hold` of 0 stays 0, so a layer that rings out still does.
void Layer::stretch(double factor) {
    for (double* time : {&at, &glide, &attack, &decay, &hold, &release})
        *time *= factor;
}

void synthesise(const Layer& layer, std::uint32_t seed, Samples& track) {
    const auto start = static_cast<std::size_t>(layer.at * sampleRate);
    const auto length = static_cast<std::size_t>(lengthOf(layer) * sampleRate);
    // The last block may run past `length`, by less than `controlStep`: a length of 100 writes up
    // to index 111. A longer track is not cut.
    track.resize(std::max(track.size(), start + length + controlStep));

    Oscillator oscillator(layer, seed);
    Filters filters(layer);
    double level = 0;
    for (std::size_t block = 0; block < length; block += controlStep) {
        const double time = static_cast<double>(block) / sampleRate;
        oscillator.set(time);
        filters.set(time);
        // Heads for the envelope's value at the end of the block. Starting from 0 avoids a click.
        const double slope =
            (envelope(layer, time + double(controlStep) / sampleRate) - level) / controlStep;
        for (std::size_t index = block; index < block + controlStep; ++index) {
            level += slope;
            const double sample = filters.step(oscillator.next(level)) * level;
            track[start + index] += static_cast<float>(
                layer.gain * (layer.drive > 0 ? std::tanh(layer.drive * sample) : sample));
        }
    }
}

} // namespace bake
