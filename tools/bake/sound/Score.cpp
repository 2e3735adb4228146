/*
 * Reads a recipe into parts and notes once, in the constructor, and turns them into sound whenever
 * perform() is called. Notes are kept in bars; secondsAt() applies tempo and swing only when
 * play() places them, so a recipe's rhythm stays separate from its timing. The longest part sets
 * the length of the piece, and play() repeats the shorter ones to fill it. perform() then pans the
 * parts, feeds them to one common hall, closes a loop on itself and masters the result.
 */
#include "tools/bake/sound/Score.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int beatsPerBar = 4;
constexpr double softHit = 0.45;
constexpr double hallSeconds = 1.3;

/// What rings on after the last bar is heard over the first.
void wrapAround(Samples& samples, std::size_t length) {
    // The remainder lets a tail longer than the whole loop go round more than once: with a length
    // of 4, sample 9 lands on sample 1. Samples that end early are filled up with silence by the
    // resize.
    for (std::size_t index = length; index < samples.size(); ++index)
        samples[index % length] += samples[index];
    samples.resize(length);
}

} // namespace

Score::Score(const Statement& recipe, Voices& voices)
    : inputs(fingerprintOf(recipe)), loops(recipe.keyword() == "loop") {
    Settings settings(recipe, 2);
    settings.read("tempo", tempo, 30, 300);
    settings.read("swing", swing, 0, 0.5);
    settings.read("loudness", loudness, -60, -10);
    settings.finish();

    for (const Statement& heading : recipe.children) {
        Part& part = parts.emplace_back();
        part.instrument = voices.named(heading.keyword(), heading);
        // The voice is defined outside this recipe, so without this line a changed instrument
        // would leave the score's fingerprint as it was.
        inputs.add(part.instrument.fingerprint);
        Settings mix(heading, 1);
        mix.read("gain", part.gain);
        mix.read("pan", part.pan, -1, 1);
        mix.read("reverb", part.reverb);
        mix.finish();
        for (const Statement& line : heading.children)
            readBars(line, part);
        bars = std::max(bars, part.bars);
    }
    if (bars == 0)
        recipe.fail("the score has no bars");
    // play() steps through the piece by part.bars, so a part without bars would keep it there for
    // ever. Parts of 2 and 4 bars fit together; 3 and 4 do not. Each child has added one part, so
    // the same index finds the heading to blame.
    for (std::size_t index = 0; index < parts.size(); ++index)
        if (parts[index].bars == 0 || bars % parts[index].bars != 0)
            recipe.children[index].fail(std::to_string(parts[index].bars) +
                                        " bars do not repeat to fill " + std::to_string(bars));
}

void Score::readBars(const Statement& line, Part& part) {
    // A "|" at the end of a line adds no bar, but two in a row enclose an empty one, which
    // readBar() refuses. A further line goes on where the part's last bar ended.
    for (auto start = line.words.begin(); start != line.words.end();) {
        const auto end = std::find(start, line.words.end(), "|");
        readBar({start, end}, line, part);
        start = end == line.words.end() ? end : end + 1;
    }
}

void Score::readBar(const std::vector<std::string>& steps, const Statement& line, Part& part) {
    constexpr std::size_t finestGrid = 96;
    // The empty bar is tested first because the remainder would divide by zero. 96 admits halves
    // and thirds, such as 12 or 16 steps, but not 5 or 7.
    if (steps.empty() || finestGrid % steps.size() != 0)
        line.fail("a bar cannot have " + std::to_string(steps.size()) + " steps");

    const double length = 1.0 / static_cast<double>(steps.size());
    double start = part.bars++;
    for (const std::string& step : steps) {
        if (step == "-") {
            // Stretches whatever ends where this step starts, so a whole chord is held, also
            // across a bar line. After a rest it finds nothing. The tolerance absorbs the rounding
            // of added fractions and is far below the finest step, 1/96 of a bar.
            for (Note& note : part.notes)
                if (std::abs(note.start + note.length - start) < 1e-6)
                    note.length += length;
        } else if (step == "x" || step == "o") {
            part.notes.push_back({start, length, 1, step == "x" ? 1 : softHit});
        } else if (step != ".") {
            for (const std::string& note : splitWords(step, "+"))
                part.notes.push_back({start, length, noteFactor(note, line), 1});
        }
        start += length;
    }
}

/// Swing lengthens the first half of each beat at the cost of the second.
double Score::secondsAt(double bar) const {
    // Whole beats do not move, so bar lines and the length of a loop are free of swing. With a
    // swing of 0.2 at tempo 120, beat 0.5 moves to 0.6, from 0.25 to 0.3 seconds.
    const double beat = bar * beatsPerBar;
    const double fromNearestBeat = std::abs(beat - std::round(beat));
    return (beat + swing * fromNearestBeat) * 60 / tempo;
}

Samples Score::play(const Part& part) const {
    Samples track;
    std::uint32_t seed = 0;
    for (int firstBar = 0; firstBar < bars; firstBar += part.bars)
        for (const Note& note : part.notes)
            for (Layer layer : part.instrument.layers) {
                const double start = secondsAt(firstBar + note.start);
                layer.at += start;
                layer.gain *= note.gain * part.gain;
                layer.tune(note.tune);
                // The hold is the difference of two swung times, so a note on the short half of a
                // beat is also held for less. Layers without sustain keep their own hold.
                if (layer.sustain > 0)
                    layer.hold = secondsAt(firstBar + note.start + note.length) - start;
                synthesise(layer, ++seed, track);
            }
    return track;
}

Channels Score::perform() const {
    Channels channels(2);
    Samples intoHall;
    for (const Part& part : parts) {
        const Samples track = play(part);
        // The squares of the two gains add up to 2 wherever the part sits, which keeps its power
        // steady: 1 and 1 in the middle, 1.41 and 0 at the far left.
        mixInto(channels[0], track, std::sqrt(1 - part.pan));
        mixInto(channels[1], track, std::sqrt(1 + part.pan));
        mixInto(intoHall, track, part.reverb);
    }
    // The echo has to be in before the wrap, or its tail would be missing from the start of the
    // loop. Mastering follows, since the wrap adds samples together and raises peaks. A loop is
    // not trimmed, as that would change its length in bars.
    for (int channel : {0, 1}) {
        mixInto(channels[channel], reverberation(intoHall, hallSeconds, channel), 1);
        if (loops)
            wrapAround(channels[channel], std::lround(secondsAt(bars) * sampleRate));
    }
    master(channels, loudness);
    if (!loops)
        trimSilence(channels);
    return channels;
}

} // namespace bake
