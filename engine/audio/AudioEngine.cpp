/*
 * Looks up sound names in the search paths, remembers each result, and hands preloads and plays to
 * the device through one helper that turns an AssetError into a logged failure.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {

AudioEngine::AudioEngine(const Files& searchPaths, SoundDevice& output)
    : files(searchPaths), device(output) {}

template <class Use>
bool AudioEngine::withFile(std::string_view file, Use use) {
    try {
        auto known = paths.find(file);
        if (known == paths.end())
            known = paths.emplace(file, files.pathOf(file)).first;
        if (known->second.empty())
            return false;
        use(known->second);
        return true;
    } catch (const AssetError& error) {
        const std::string name(file);
        warn("%s: %s", name.c_str(), error.what());
        // Makes the entry if the lookup threw, or empties it if the device did; either way the
        // test above prevents another try.
        paths[name].clear();
        return false;
    }
}

void AudioEngine::preload(std::string_view file) {
    withFile(file, [&](const std::string& path) { device.preload(path); });
}

SoundId AudioEngine::play(std::string_view file, bool loop, float volume) {
    // Used up even when the play fails, so ids can have gaps.
    const SoundId id = nextId++;
    const auto start = [&](const std::string& path) { device.play(id, path, loop, volume); };
    return withFile(file, start) ? id : noSound;
}

} // namespace engine
