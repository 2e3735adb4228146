#include "tools/bake/sound/Mastering.h"

#include "tools/bake/sound/Filter.h"

#include <lame/lame.h>

#include <array>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string_view>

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

/// Samples of a loop that the encoder hears beyond each of its ends: two frames, so that the
/// encoder's look-ahead and the decoder's overlap both fall on music.
constexpr std::size_t loopContext = 2304;

std::uint16_t crc16(std::span<const unsigned char> bytes) {
    std::uint16_t crc = 0;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
}

/// Adds `more` samples to the encoder delay and the padding that the file's first frame gives, for
/// the decoder to drop at the start and at the end.
void skipInGaplessTag(std::span<unsigned char> frame, std::size_t more) {
    const std::string_view text(reinterpret_cast<const char*>(frame.data()), frame.size());
    std::size_t info = text.find("Xing");
    if (info == text.npos)
        info = text.find("Info");
    const std::size_t tag = info + 120, fields = tag + 21, check = tag + 34;
    if (info == text.npos || check + 2 > frame.size() || text.substr(tag, 4) != "LAME" ||
        crc16(frame.first(check)) != (frame[check] << 8 | frame[check + 1]))
        throw std::runtime_error("the MP3 encoder wrote no gapless tag");

    const std::size_t delay = (frame[fields] << 4 | frame[fields + 1] >> 4) + more;
    const std::size_t padding = ((frame[fields + 1] & 0xF) << 8 | frame[fields + 2]) + more;
    if (delay > 0xFFF || padding > 0xFFF)
        throw std::runtime_error("the gapless tag cannot skip so much");
    frame[fields] = static_cast<unsigned char>(delay >> 4);
    frame[fields + 1] = static_cast<unsigned char>((delay & 0xF) << 4 | padding >> 8);
    frame[fields + 2] = static_cast<unsigned char>(padding);
    const std::uint16_t crc = crc16(frame.first(check));
    frame[check] = static_cast<unsigned char>(crc >> 8);
    frame[check + 1] = static_cast<unsigned char>(crc);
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

std::string encodeMp3(const Channels& channels, bool loops) {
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

    // Coded on its own, a loop's first frames would be coded as if silence came before them, and
    // its last as if silence came after: a click at each seam. So the encoder hears the end of the
    // loop before its start and the start after its end, and the file tells the decoder to skip
    // both, as it skips the encoder's own delay and padding.
    const std::size_t around = loops ? loopContext : 0;
    Channels heard = channels;
    if (around > 0)
        for (Samples& samples : heard) {
            const Samples loop = samples;
            samples.clear();
            for (std::size_t index = 0; index < loop.size() + 2 * around; ++index)
                samples.push_back(loop[(index + loop.size() * around - around) % loop.size()]);
        }

    const int count = static_cast<int>(heard.front().size());
    std::vector<unsigned char> bytes(2 * count + 4 * 7200); // well over the encoder's stated need
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(encoder, heard.front().data(),
                                                   heard.back().data(), count, bytes.data(), room);
    const int tail = body < 0 ? body : lame_encode_flush(encoder, &bytes[body], room - body);
    if (tail < 0)
        throw std::runtime_error("the MP3 encoder failed");
    const std::size_t tagSize = lame_get_lametag_frame(encoder, bytes.data(), bytes.size());
    if (around > 0)
        skipInGaplessTag({bytes.data(), tagSize}, around);
    return {bytes.begin(), bytes.begin() + body + tail};
}

} // namespace bake
