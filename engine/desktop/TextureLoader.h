#pragma once

#include "engine/render/Image.h"
#include "engine/render/gl/Api.h"
#include "engine/render/gl/PageBand.h"

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

/// Reads pictures from their files as soon as their textures are known, on threads of its own, and
/// fills their textures from a second OpenGL context that shares the window's. What the game
/// thread then draws is ready, or as near to it as the files allow.
class TextureLoader {
public:
    /// One file on its way into its texture.
    class Picture;

    /// The outcome for the game thread.
    struct Loaded {
        bool filledElsewhere = false; ///< The game thread's context must bind it anew.
        std::string error;            ///< Why there is nothing to draw.
    };

    /// Fills textures itself, from a context of its own that shares the window's, when one can be
    /// made; otherwise the game thread fills each when it is first drawn. The window's context is
    /// current.
    TextureLoader(SDL_Window* window, const gl::Api& api);
    TextureLoader(const TextureLoader&) = delete;
    TextureLoader& operator=(const TextureLoader&) = delete;
    ~TextureLoader();

    /// Starts reading `path` for the texture of that name (0 for one that the game thread fills
    /// in its own way), which is to hold those columns of it. Without them, it is filled once
    /// they are given, or when it is finished.
    std::shared_ptr<Picture> add(const std::string& path, unsigned texture,
                                 std::optional<Columns> columns);

    /// The texture is to hold these columns instead, unless its filling has begun.
    bool fillInstead(Picture& picture, Columns columns);

    /// Starts reading at once a picture that is to be drawn now, if no thread has started yet.
    void hurry(Picture& picture);

    /// Waits until the picture is in its texture. What has not been done yet is done here, by
    /// `fillHere` for the filling, which gets the picture's pixels and the columns to fill.
    Loaded finish(Picture& picture,
                  const std::function<void(const PictureFile&, Columns)>& fillHere);

    /// The texture is going: its picture is no longer wanted, and nothing touches the texture
    /// once this has returned.
    void forget(Picture& picture);

private:
    using Queue = std::deque<std::shared_ptr<Picture>>;

    /// Reads a picture whose stage is decoding already.
    void decodeClaimed(const std::shared_ptr<Picture>& picture);
    void decodeAll();
    void fillAll();
    static void decode(Picture& picture);

    const gl::Api& gl;
    SDL_Window* hiddenWindow = nullptr;
    SDL_GLContext context = nullptr; ///< Shares the window's; current on the filling thread.

    std::mutex mutex;
    std::condition_variable stageChanged;
    Queue toDecode;
    Queue toFill;         ///< Decoded, for the filling thread.
    Queue toFillOnceTold; ///< Decoded, until the columns to fill are given.
    bool stopping = false;
    std::vector<std::thread> threads;
    std::vector<std::future<void>> helpers; ///< Reading pictures that a frame lacks.
};

} // namespace engine
