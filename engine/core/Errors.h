#pragma once

#include <stdexcept>

namespace engine {

/// The game cannot run here. The message is one line, meant for the player.
struct StartupError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Thrown by the reader of a file, with the reason alone: `Assets` catches it and names the file.
struct AssetError : std::runtime_error {
    using runtime_error::runtime_error;
};

} // namespace engine
