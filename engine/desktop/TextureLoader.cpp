#include "engine/desktop/TextureLoader.h"

#include "engine/core/Errors.h"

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

/// The bytes of a picture copied into its texture at a time.
constexpr std::size_t fillingBand = std::size_t{1} << 20;

template <class Function>
Function* glFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

} // namespace

std::optional<TextureFilling> TextureFilling::of(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0)
        return std::nullopt;
    const std::string_view name = info.name;
    if (name != "opengl" && name != "opengles2")
        return std::nullopt;
    TextureFilling gl;
    gl.desktop = name == "opengl";
    gl.bindTexture = glFunction<void APIENTRY(GLenum, GLuint)>("glBindTexture");
    gl.texImage2D = glFunction<void APIENTRY(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum,
                                             GLenum, const void*)>("glTexImage2D");
    gl.texSubImage2D = glFunction<void APIENTRY(GLenum, GLint, GLint, GLint, GLsizei, GLsizei,
                                                GLenum, GLenum, const void*)>("glTexSubImage2D");
    gl.pixelStorei = glFunction<void APIENTRY(GLenum, GLint)>("glPixelStorei");
    gl.texParameteri = glFunction<void APIENTRY(GLenum, GLenum, GLint)>("glTexParameteri");
    gl.getIntegerv = glFunction<void APIENTRY(GLenum, GLint*)>("glGetIntegerv");
    gl.finish = glFunction<void APIENTRY()>("glFinish");
    if (!gl.bindTexture || !gl.texImage2D || !gl.texSubImage2D || !gl.pixelStorei ||
        !gl.texParameteri || !gl.getIntegerv || !gl.finish)
        return std::nullopt;
    return gl;
}

void TextureFilling::fill(const PictureFile& picture, Columns columns) const {
    const PixelSize size = picture.size();
    const bool band = columns.count() < size.width;
    // The renderer leaves the row length of its last update behind. OpenGL ES, which knows no
    // row lengths, is given no band.
    if (desktop)
        pixelStorei(GL_UNPACK_ROW_LENGTH, band ? size.width : 0);
    // Stored as grey and alpha, the texture samples to the same red, green, blue and alpha.
    const GLenum format = picture.grey() ? GL_LUMINANCE_ALPHA : GL_RGBA;
    const GLint storedAs = !desktop         ? static_cast<GLint>(format)
                           : picture.grey() ? GL_LUMINANCE8_ALPHA8
                                            : GL_RGBA8;
    // Rows of two bytes a pixel need not start on four.
    GLint alignment = 4;
    getIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    const auto pixelBytes = static_cast<GLint>(picture.bytesPerPixel());
    pixelStorei(GL_UNPACK_ALIGNMENT, pixelBytes);
    texImage2D(GL_TEXTURE_2D, 0, storedAs, columns.count(), size.height, 0, format,
               GL_UNSIGNED_BYTE, nullptr);
    if (band)
        texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    // Each column at its place across the page, modulo the texture's width: the band's first
    // columns go to the texture's right, unless the band starts on a multiple of its width.
    const int width = columns.count();
    const int offset = columns.first % width;
    const std::array<std::array<int, 3>, 2> parts{
        {{offset, columns.first, width - offset}, {0, columns.first + width - offset, offset}}};
    // A band of rows at a time, each let go once copied, so that a page is not in memory twice.
    const std::size_t rowBytes = picture.bytesPerPixel() * static_cast<std::size_t>(size.width);
    const int bandRows = std::max(1, static_cast<int>(fillingBand / rowBytes));
    for (int row = 0; row < size.height; row += bandRows) {
        const int rows = std::min(bandRows, size.height - row);
        for (const auto& [inTexture, onPage, count] : parts) {
            if (count > 0)
                texSubImage2D(GL_TEXTURE_2D, 0, inTexture, row, count, rows, format,
                              GL_UNSIGNED_BYTE,
                              picture.bytes() + static_cast<std::size_t>(row) * rowBytes +
                                  picture.bytesPerPixel() * static_cast<std::size_t>(onPage));
        }
        picture.copiedAbove(row + rows);
    }
    pixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    if (band)
        pixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void TextureFilling::patch(int x, int y, const Image& image) const {
    if (desktop)
        pixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    texSubImage2D(GL_TEXTURE_2D, 0, x, y, image.size.width, image.size.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, image.pixels.data());
}

unsigned TextureFilling::bound() const {
    GLint name = 0;
    getIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return static_cast<unsigned>(name);
}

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

TextureLoader::TextureLoader(SDL_Window* window, std::optional<TextureFilling> filling)
    : gl(filling) {
    if (gl) {
        // A context needs a surface of its own, as a window's may be current on one thread only.
        SDL_GLContext windowContext = SDL_GL_GetCurrentContext();
        hiddenWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (hiddenWindow) {
            SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
            context = SDL_GL_CreateContext(hiddenWindow);
            SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
            SDL_GL_MakeCurrent(window, windowContext);
        }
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
        gl->bindTexture(GL_TEXTURE_2D, picture->texture);
        gl->fill(*picture->image, picture->toFill());
        gl->bindTexture(GL_TEXTURE_2D, 0);
        // The game thread may draw it as soon as it hears.
        gl->finish();
        lock.lock();
        picture->image.reset();
        picture->filledElsewhere = true;
        picture->stage = Picture::Stage::Done;
        stageChanged.notify_all();
    }
}

} // namespace engine
