#include "engine/desktop/TextureLoader.h"

#include "engine/core/Errors.h"
#include "engine/render/gl/Textures.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <string_view>
#include <utility>

namespace engine {
namespace {

/// They read side by side with the game thread, which reads what it draws first. More would hold
/// more decoded pictures in memory at once, for no earlier first frame.
constexpr int decodingThreads = 2;

} // namespace

class TextureLoader::Picture {
public:
    enum class Stage { Waiting, Decoding, Decoded, Filling, Done };

    Picture(std::string file, unsigned name, std::optional<Columns> band)
        : path(std::move(file)), texture(name), columns(band) {}

    /// The filling thread may take it once it has been read.
    bool fillable() const { return texture != 0 && columns && image; }
    Columns toFill() const { return columns.value_or(Columns{0, image->size().width}); }

    const std::string path;
    const unsigned texture;
    std::optional<Columns> columns; ///< To fill, set before the filling begins.
    Stage stage = Stage::Waiting;
    bool wanted = true;
    bool filledElsewhere = false;
    // Written by whoever decodes or fills, and read by others only in the stages after.
    std::optional<PictureFile> image;
    std::string error;
};

TextureLoader::TextureLoader(SDL_Window* window, const gl::Api& api) : gl(api) {
    // A context needs a surface of its own, as a window's may be current on one thread only.
    SDL_GLContext windowContext = SDL_GL_GetCurrentContext();
    hiddenWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (hiddenWindow) {
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        context = SDL_GL_CreateContext(hiddenWindow);
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
        SDL_GL_MakeCurrent(window, windowContext);
    }
    if (context) {
        std::promise<bool> current;
        threads.emplace_back([this, &current] {
            const bool made = SDL_GL_MakeCurrent(hiddenWindow, context) == 0;
            current.set_value(made);
            if (made) {
                fillAll();
                SDL_GL_MakeCurrent(hiddenWindow, nullptr);
            }
            SDL_TLSCleanup(); // Where SDL noted the current context; it cannot see this thread end.
        });
        if (!current.get_future().get()) {
            threads.back().join();
            threads.clear();
            SDL_GL_DeleteContext(std::exchange(context, nullptr));
        }
    }
    if (!context && hiddenWindow)
        SDL_DestroyWindow(std::exchange(hiddenWindow, nullptr));
    for (int thread = 0; thread < decodingThreads; ++thread)
        threads.emplace_back([this] { decodeAll(); });
}

TextureLoader::~TextureLoader() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    stageChanged.notify_all();
    for (std::thread& thread : threads)
        thread.join();
    helpers.clear(); // Waits for them.
    if (context)
        SDL_GL_DeleteContext(context);
    if (hiddenWindow)
        SDL_DestroyWindow(hiddenWindow);
}

std::shared_ptr<TextureLoader::Picture>
TextureLoader::add(const std::string& path, unsigned texture, std::optional<Columns> columns) {
    auto picture = std::make_shared<Picture>(path, texture, columns);
    {
        const std::lock_guard lock(mutex);
        toDecode.push_back(picture);
    }
    stageChanged.notify_all();
    return picture;
}

bool TextureLoader::fillInstead(Picture& picture, Columns columns) {
    using enum Picture::Stage;
    const std::lock_guard lock(mutex);
    if (picture.stage == Filling || picture.stage == Done)
        return false;
    const bool waited = !picture.columns;
    picture.columns = columns;
    if (waited && picture.stage == Decoded && context && picture.fillable()) {
        const auto shared =
            std::ranges::find(toFillOnceTold, &picture, &std::shared_ptr<Picture>::get);
        if (shared != toFillOnceTold.end()) {
            toFill.push_back(*shared);
            toFillOnceTold.erase(shared);
            stageChanged.notify_all();
        }
    }
    return true;
}

void TextureLoader::hurry(Picture& picture) {
    const std::lock_guard lock(mutex);
    const auto place = std::ranges::find(toDecode, &picture, &std::shared_ptr<Picture>::get);
    if (place == toDecode.end())
        return;
    // All that a frame lacks is read side by side, beside what the threads are reading already.
    std::shared_ptr<Picture> claimed = *place;
    toDecode.erase(place);
    claimed->stage = Picture::Stage::Decoding;
    std::erase_if(helpers, [](const std::future<void>& helper) {
        return helper.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    helpers.push_back(std::async(std::launch::async, [this, claimed] { decodeClaimed(claimed); }));
}

TextureLoader::Loaded
TextureLoader::finish(Picture& picture,
                      const std::function<void(const PictureFile&, Columns)>& fillHere) {
    using enum Picture::Stage;
    const auto isThis = [&](const std::shared_ptr<Picture>& queued) {
        return queued.get() == &picture;
    };
    std::unique_lock lock(mutex);
    if (picture.stage == Waiting) {
        std::erase_if(toDecode, isThis);
        picture.stage = Decoding;
        lock.unlock();
        decode(picture);
        lock.lock();
        picture.stage = Decoded;
    }
    stageChanged.wait(lock, [&] { return picture.stage == Decoded || picture.stage == Done; });
    if (picture.stage == Decoded) {
        // Rather than wait for the filling thread to come to it.
        std::erase_if(toFill, isThis);
        std::erase_if(toFillOnceTold, isThis);
        picture.stage = Filling;
        if (picture.image) {
            lock.unlock();
            fillHere(*picture.image, picture.toFill());
            lock.lock();
        }
        picture.image.reset();
        picture.stage = Done;
    }
    return {picture.filledElsewhere, picture.error};
}

void TextureLoader::forget(Picture& picture) {
    using enum Picture::Stage;
    std::unique_lock lock(mutex);
    picture.wanted = false;
    const auto isThis = [&](const std::shared_ptr<Picture>& queued) {
        return queued.get() == &picture;
    };
    std::erase_if(toDecode, isThis);
    std::erase_if(toFill, isThis);
    std::erase_if(toFillOnceTold, isThis);
    stageChanged.wait(lock, [&] { return picture.stage != Filling; });
    if (picture.stage != Decoding) {
        picture.image.reset();
        picture.stage = Done;
    }
}

void TextureLoader::decode(Picture& picture) {
    try {
        // What these OpenGL calls fill takes a grey picture as it lies; the renderer's own, colour.
        picture.image.emplace(picture.path, picture.texture != 0);
    } catch (const AssetError& error) {
        picture.error = error.what();
    }
}

void TextureLoader::decodeClaimed(const std::shared_ptr<Picture>& picture) {
    decode(*picture);
    const std::lock_guard lock(mutex);
    if (picture->wanted) {
        picture->stage = Picture::Stage::Decoded;
        if (context && picture->fillable())
            toFill.push_back(picture);
        else if (context && picture->image && picture->texture != 0)
            toFillOnceTold.push_back(picture);
    } else {
        picture->image.reset();
        picture->stage = Picture::Stage::Done;
    }
    stageChanged.notify_all();
}

void TextureLoader::decodeAll() {
    std::unique_lock lock(mutex);
    for (;;) {
        stageChanged.wait(lock, [&] { return stopping || !toDecode.empty(); });
        if (stopping)
            return;
        const std::shared_ptr<Picture> picture = toDecode.front();
        toDecode.pop_front();
        picture->stage = Picture::Stage::Decoding;
        lock.unlock();
        decodeClaimed(picture);
        lock.lock();
    }
}

void TextureLoader::fillAll() {
    std::unique_lock lock(mutex);
    for (;;) {
        stageChanged.wait(lock, [&] { return stopping || !toFill.empty(); });
        if (stopping)
            return;
        const std::shared_ptr<Picture> picture = toFill.front();
        toFill.pop_front();
        picture->stage = Picture::Stage::Filling;
        lock.unlock();
        gl.bindTexture(gl::texture2d, picture->texture);
        gl::fill(gl, *picture->image, picture->toFill());
        gl.bindTexture(gl::texture2d, 0);
        // The game thread may draw it as soon as it hears.
        gl.finish();
        lock.lock();
        picture->image.reset();
        picture->filledElsewhere = true;
        picture->stage = Picture::Stage::Done;
        stageChanged.notify_all();
    }
}

} // namespace engine
