/*
 * Splits a signal into low, band and high parts, one sample per `step`; until `set` is first
 * called the coefficients are 0 and so is the output.
 */
#pragma once

#include "tools/bake/sound/Layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

/// A two-pole state-variable filter, stable while its cut-off moves.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    void set(double cutOff, double q) {
        // The tangent grows without bound towards half the sample rate, so the cut-off stops at
        // 0.45 of it, or 19845 Hz.
        warp = std::tan(std::numbers::pi * std::min(cutOff / sampleRate, 0.45));
        damping = 1 / q;
        scale = 1 / (1 + warp * (warp + damping));
    }

    Output step(double input) {
        const double high = (input - (warp + damping) * bandState - lowState) * scale;
        const double band = warp * high + bandState;
        const double low = warp * band + lowState;
        bandState = band + warp * high;
        lowState = low + warp * band;
        // Damping brings the band's peak to 1 whatever `q` is.
        return {low, band * damping, high};
    }

private:
    double warp = 0, damping = 0, scale = 0;
    double bandState = 0, lowState = 0;
};

} // namespace bake
