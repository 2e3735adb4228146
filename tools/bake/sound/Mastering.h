#pragma once

#include "tools/bake/sound/Layer.h"

#include <string>

namespace bake {

/// One channel, or left and right of the same length.
using Channels = std::vector<Samples>;

/// Adds `gain` times `part` to `track`, which grows as needed.
void mixInto(Samples& track, const Samples& part, double gain);

/// The echo of a room alone. Each channel hears a slightly different room.
Samples reverberation(const Samples& dry, double seconds, int channel);

/// Cuts the inaudible end off.
void trimSilence(Channels& channels);

/// Brings the loudest tenth of a second to `loudness` (decibels under full scale) and rounds the
/// peaks off well below it, as the MP3 overshoots and sounds play together.
void master(Channels& channels, double loudness);

/// The file says how much the encoder has padded it, so that it starts at once. A loop is coded as
/// it is heard, with its end before its start and its start after its end, so that it plays round
/// without a seam.
std::string encodeMp3(const Channels& channels, bool loops = false);

} // namespace bake
