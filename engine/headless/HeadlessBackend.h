#pragma once

#include "engine/core/Backend.h"
#include "engine/headless/RecordingSoundDevice.h"
#include "engine/render/Renderer.h"

#include <atomic>

namespace engine {

/// A machine with no window and no loudspeaker, whose clock moves only when told to. It records
/// sounds and web addresses; `Engine::drawList` has the draw calls.
class HeadlessBackend : public Backend {
public:
    /// Without a `pictureRenderer` textures have only a size, and drawn images stay blank.
    explicit HeadlessBackend(Size frameSize, std::unique_ptr<Renderer> pictureRenderer = nullptr);

    void open(const ContextAttributes& attributes) override { contextAttributes = attributes; }
    Size frameSize() const override { return frame; }
    Renderer& renderer() override { return *painter; }
    RecordingSoundDevice& soundDevice() override { return sounds; }
    std::chrono::nanoseconds monotonicTime() const override { return clock; }
    void openUrl(const std::string& address) override { openedUrls.push_back(address); }

    /// Setting it back is a reboot.
    void setClock(std::chrono::nanoseconds time) { clock = time; }
    void advanceClock(std::chrono::nanoseconds time) { clock = clock.load() + time; }

    ContextAttributes contextAttributes;
    std::vector<std::string> openedUrls;

private:
    Size frame;
    std::unique_ptr<Renderer> painter;
    RecordingSoundDevice sounds;
    std::atomic<std::chrono::nanoseconds> clock{std::chrono::hours(1)};
};

} // namespace engine
