#pragma once

#include "engine/core/Geometry.h"

#include <chrono>
#include <string>

namespace engine {

class Renderer;
class SoundDevice;

/// Bits per channel of the window's surface.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int multisamples = 0;
};

/// All that the engine needs of a machine. The back end's owner feeds input to the engine and
/// calls `Engine::runFrame`.
class Backend {
public:
    virtual ~Backend() = default;

    /// Opens the window. Throws `StartupError`.
    virtual void open(const ContextAttributes& attributes) = 0;

    virtual Size frameSize() const = 0;
    virtual Renderer& renderer() = 0;
    virtual SoundDevice& soundDevice() = 0;

    /// Time since the machine booted. Any thread.
    virtual std::chrono::nanoseconds monotonicTime() const = 0;

    virtual void openUrl(const std::string& address) = 0;
};

} // namespace engine
