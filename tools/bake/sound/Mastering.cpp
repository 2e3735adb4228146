#include "tools/bake/sound/Mastering.h"

#include "tools/bake/sound/Filter.h"

#include <lame/lame.h>

#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake {
namespace {

constexpr double ceiling = 0.4;

/// The level of the loudest tenth of a second, without the deep bass that a phone cannot play.
double loudnessOf(const Channels& channels) {
    constexpr std::size_t window = sampleRate / 10;
    std::vector<double> power(channels.front().size());
    for (const Samples& samples : channels) {
        Filter filter;
        filter.set(120, 0.6);
        for (std::size_t index = 0; index < samples.size(); ++index) {
            const double sample = filter.step(samples[index]).high;
            power[index] += sample * sample;
        }
    }
    double energy = 0, most = 0;
    for (std::size_t index = 0; index < power.size(); ++index) {
        energy += power[index] - (index >= window ? power[index - window] : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window * channels.size()));
}

Channels limited(Channels channels, double gain) {
    for (Samples& samples : channels)
        for (float& sample : samples) {
            const double driven = gain * sample / ceiling;
            const double square = driven * driven;
            sample =
                static_cast<float>(ceiling * driven / std::sqrt(std::sqrt(1 + square * square)));
        }
    return channels;
}

} // namespace

void mixInto(Samples& track, const Samples& part, double gain) {
    track.resize(std::max(track.size(), part.size()));
    for (std::size_t index = 0; index < part.size(); ++index)
        track[index] += static_cast<float>(gain * part[index]);
}

Samples reverberation(const Samples& dry, double seconds, int channel) {
    // In samples, without common factors, so that the echoes never line up.
    constexpr std::array<std::size_t, 6> echoes{1087, 1201, 1319, 1433, 1553, 1667};
    constexpr std::array<std::size_t, 3> diffusers{541, 337, 127};
    constexpr float dulling = 0.4f, diffusion = 0.6f;
    const std::size_t spread = 29 * static_cast<std::size_t>(channel);

    Samples wet(dry.size() + static_cast<std::size_t>(seconds * sampleRate));
    for (const std::size_t echo : echoes) {
        Samples line(echo + spread);
        const auto feedback =
            static_cast<float>(std::pow(0.001, double(line.size()) / sampleRate / seconds));
        float dulled = 0;
        for (std::size_t index = 0; index < wet.size(); ++index) {
            float& delayed = line[index % line.size()];
            wet[index] += delayed / echoes.size();
            dulled = delayed + dulling * (dulled - delayed);
            delayed = (index < dry.size() ? dry[index] : 0) + feedback * dulled;
        }
    }
    for (const std::size_t diffuser : diffusers) {
        Samples line(diffuser + spread);
        for (std::size_t index = 0; index < wet.size(); ++index) {
            float& delayed = line[index % line.size()];
            const float entering = wet[index] + diffusion * delayed;
            wet[index] = delayed - diffusion * entering;
            delayed = entering;
        }
    }
    return wet;
}

void trimSilence(Channels& channels) {
    constexpr float inaudible = 0.0005f;
    std::size_t length = 1;
    for (const Samples& samples : channels)
        for (std::size_t index = length; index < samples.size(); ++index)
            if (std::abs(samples[index]) > inaudible)
                length = index + 1;
    for (Samples& samples : channels)
        samples.resize(length);
}

void master(Channels& channels, double loudness) {
    const double wanted = std::pow(10, loudness / 20);
    const double measured = loudnessOf(channels);
    if (!(measured > 0))
        throw std::runtime_error("is silent");
    // Rounding the peaks costs some loudness, which a few corrections win back.
    double gain = wanted / measured;
    for (int correction = 0; correction < 3; ++correction)
        gain *= wanted / loudnessOf(limited(channels, gain));
    channels = limited(std::move(channels), gain);
}

std::string encodeMp3(const Channels& channels) {
    // The encoder rewrites tables that all its instances share.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);

    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> owner(lame_init(), lame_close);
    lame_global_flags* encoder = owner.get();
    lame_set_in_samplerate(encoder, sampleRate);
    lame_set_out_samplerate(encoder, sampleRate);
    lame_set_num_channels(encoder, static_cast<int>(channels.size()));
    lame_set_VBR(encoder, vbr_default);
    lame_set_VBR_q(encoder, 2);
    if (lame_init_params(encoder) < 0)
        throw std::runtime_error("the MP3 encoder does not start");

    const int count = static_cast<int>(channels.front().size());
    std::vector<unsigned char> bytes(2 * count + 4 * 7200); // well over the encoder's stated need
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(
        encoder, channels.front().data(), channels.back().data(), count, bytes.data(), room);
    const int tail = body < 0 ? body : lame_encode_flush(encoder, &bytes[body], room - body);
    if (tail < 0)
        throw std::runtime_error("the MP3 encoder failed");
    lame_get_lametag_frame(encoder, bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

} // namespace bake
