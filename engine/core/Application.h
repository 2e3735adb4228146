#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

/// The game as the engine sees it. All callbacks run on the game thread.
class Application {
public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() = default;

    /// Runs before the window exists: the place for `Engine::setContextAttributes`.
    virtual void setGlContextAttributes() {}

    /// Runs once. False refuses to start.
    virtual bool launch() = 0;

    // These two alternate, beginning with the background.
    virtual void enterBackground() {}
    virtual void enterForeground() {}

    /// Where the finger key `finger` (0 to `fingerKeyCount` - 1) touches now, if anywhere.
    virtual std::optional<Vec2> fingerKeyPoint(int /*finger*/) const { return {}; }
};

/// The native start hook: makes the one application object, once the engine stands.
using StartHook = std::function<std::unique_ptr<Application>()>;

} // namespace engine
