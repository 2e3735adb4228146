#pragma once

#include "engine/desktop/PageBand.h"
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_opengl.h>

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

/// The OpenGL calls that fill a texture, in whichever context is current.
struct TextureFilling {
    /// Null when the renderer does not draw with OpenGL.
    static std::optional<TextureFilling> of(SDL_Renderer* renderer);

    // Both work on the texture bound now.
    /// Gives the texture the pixels of those columns of the picture, repeated across its width
    /// when they are not all of them.
    void fill(const PictureFile& picture, Columns columns) const;
    /// Replaces the part whose top-left corner is at (x, y).
    void patch(int x, int y, const Image& image) const;
    /// The name of the texture bound now.
    unsigned bound() const;

    bool desktop = true; ///< Or OpenGL ES, which knows no row lengths.
    void(APIENTRY* bindTexture)(GLenum, GLuint);
    void(APIENTRY* texImage2D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                               const void*);
    void(APIENTRY* texSubImage2D)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum,
                                  const void*);
    void(APIENTRY* pixelStorei)(GLenum, GLint);
    void(APIENTRY* texParameteri)(GLenum, GLenum, GLint);
    void(APIENTRY* getIntegerv)(GLenum, GLint*);
    void(APIENTRY* finish)();
};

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

    /// Fills textures itself when `filling` is given and a shared context can be made; otherwise
    /// the game thread fills each when it is first drawn. The window's context is current.
    TextureLoader(SDL_Window* window, std::optional<TextureFilling> filling);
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

    std::optional<TextureFilling> gl;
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
