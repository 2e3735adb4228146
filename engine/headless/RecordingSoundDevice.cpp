/*
 * Keeps a list of played sounds in which stopping, pausing and volume changes only alter the entry
 * made by `play`. Within this class an entry leaves the list in `clear` alone, so `count` also
 * counts sounds that have stopped.
 */
#include "engine/headless/RecordingSoundDevice.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

std::string nameOf(const std::string& path) {
    // Only the last extension goes: `sounds/jump.low.ogg` becomes `jump.low`.
    return std::filesystem::path(path).stem();
}

} // namespace

void RecordingSoundDevice::preload(const std::string& path) {
    preloaded.push_back(nameOf(path));
}

void RecordingSoundDevice::play(SoundId id, const std::string& path, bool loop, float volume) {
    played.push_back({id, nameOf(path), loop, volume});
}

void RecordingSoundDevice::stop(SoundId id) {
    // An unknown id is ignored.
    if (Sound* sound = find(id))
        sound->stopped = true;
}

void RecordingSoundDevice::setVolume(SoundId id, float volume) {
    if (Sound* sound = find(id))
        sound->volume = volume;
}

void RecordingSoundDevice::stopAll() {
    allPaused = false;
    for (Sound& sound : played)
        sound.stopped = true;
}

int RecordingSoundDevice::count(std::string_view prefix) const {
    return static_cast<int>(std::ranges::count_if(
        played, [&](const Sound& sound) { return sound.name.starts_with(prefix); }));
}

void RecordingSoundDevice::clear() {
    // A paused loop stays, as only `stopped` ends one; `allPaused` is left as it is.
    std::erase_if(played, [](const Sound& sound) { return !sound.loop || sound.stopped; });
    preloaded.clear();
}

void RecordingSoundDevice::setAllPaused(bool paused) {
    allPaused = paused;
    for (Sound& sound : played)
        sound.paused = paused;
}

RecordingSoundDevice::Sound* RecordingSoundDevice::find(SoundId id) {
    // From the back, as ids start again with every engine.
    const auto found = std::ranges::find(played.rbegin(), played.rend(), id, &Sound::id);
    // The pointer goes into `played`, so it holds only until the next `play` or `clear`.
    return found == played.rend() ? nullptr : &*found;
}

} // namespace engine
