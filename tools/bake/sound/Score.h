#pragma once

#include "tools/bake/sound/Mastering.h"
#include "tools/bake/sound/Voices.h"

namespace bake {

/// A piece of music in four-four time.
class Score {
public:
    /// Reads a "loop" or a "jingle".
    Score(const Statement& recipe, Voices& voices);

    const Fingerprint& fingerprint() const { return inputs; }
    Channels perform() const;
    /// Whether it plays round without end.
    bool isLoop() const { return loops; }
    int barCount() const { return bars; }

private:
    struct Note {
        double start, length; ///< in bars
        double tune, gain;
    };
    struct Part {
        Voice instrument;
        double gain = 1, pan = 0, reverb = 0.15;
        int bars = 0;
        std::vector<Note> notes;
    };

    static void readBars(const Statement& line, Part& part);
    static void readBar(const std::vector<std::string>& steps, const Statement& line, Part& part);
    double secondsAt(double bar) const;
    Samples play(const Part& part) const;

    Fingerprint inputs;
    bool loops;
    double tempo = 120, swing = 0, loudness = -18;
    int bars = 0;
    std::vector<Part> parts;
};

} // namespace bake
