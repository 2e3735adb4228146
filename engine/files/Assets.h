#pragma once

#include "engine/core/StringMap.h"
#include "engine/render/SpriteFrame.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class DrawList;
class Files;
class Renderer;

/// Everything that has been read from the asset folder, kept by name for the engine's lifetime.
/// A file that is missing or malformed is logged once and gives null from then on.
///
/// Only the pixels of pictures come and go: those that no frame has drawn for a second are let go,
/// and so, when the scene changes, are those that the new scene's first frame does not draw. The
/// texture stays known by its name and reads its file again when it is next drawn, or before the
/// next frame once a sprite asks for one of its frames while the pictures held leave room for
/// reading ahead. Before a frame for which a picture is read, those that were drawn and that
/// neither this frame nor the last draws, nor any sprite has asked for since, go first, so that
/// the page that a screen has left is not held beside the one that comes.
class Assets {
public:
    /// Frames after its last drawing that a picture from a file keeps its pixels.
    static constexpr std::uint64_t idleFrames = 60;
    /// The pictures held, beyond which one that becomes known is not read ahead of its drawing:
    /// about what the busiest screen draws at 1280 x 720.
    static constexpr std::size_t readAheadBytes = std::size_t{32} << 20;

    Assets(const Files& searchPaths, Renderer& textureMaker);

    std::shared_ptr<Texture> texture(std::string_view file);

    /// Comes before the drawing of each frame.
    void beforeFrame(const DrawList& toDraw);
    /// Follows the drawing of each frame.
    void afterFrame(const DrawList& drawn);
    /// The next frame is the first of a new scene.
    void sceneChanged() { sceneIsNew = true; }

    /// Makes the frames of a sheet's property list known. Adding a sheet again costs nothing.
    void addSpriteSheet(std::string_view file);

    /// The sheet frame of that name, else the whole image file. Once a sheet has failed, a frame
    /// that is neither gives null without a line of its own.
    std::shared_ptr<const SpriteFrame> spriteFrame(std::string_view name);

    /// The cached `T` of `file`, made on the first request by `read()`, which returns a pointer
    /// and may throw. `variant` keeps apart several results of one file.
    template <class T, class Read>
    std::shared_ptr<T> load(std::string_view file, Read&& read, std::string_view variant = {}) {
        const auto erased = [&]() -> std::shared_ptr<void> {
            return std::const_pointer_cast<std::remove_const_t<T>>(std::shared_ptr<T>(read()));
        };
        return std::static_pointer_cast<T>(loadErased(typeid(T), file, variant, std::ref(erased)));
    }

private:
    std::shared_ptr<const SpriteFrame> findFrame(std::string_view name);
    void prepare(Texture& texture, const TextureArea& area);
    static std::size_t bytesOf(const Texture& texture);
    bool roomFor(const Texture& texture) const;
    std::size_t heldBytes() const;
    std::shared_ptr<void> loadErased(std::type_index type, std::string_view file,
                                     std::string_view variant,
                                     const std::function<std::shared_ptr<void>()>& read);

    const Files& files;
    Renderer& renderer;
    std::unordered_map<std::type_index, StringMap<std::shared_ptr<void>>> caches;
    StringMap<std::shared_ptr<const SpriteFrame>> sheetFrames;
    bool sheetFailed = false; ///< Some sheet's frames are unknown.

    struct Use {
        std::uint64_t lastDrawn = 0; ///< Or asked for by a sprite.
        bool held = false;           ///< Known or drawn since it was last let go.
        bool drawn = false;          ///< Since it was last read.
    };
    void letGo(Texture& texture, Use& use);

    std::unordered_map<Texture*, Use> fileTextures; ///< Kept alive by the cache.
    /// Asked for since the last frame.
    std::vector<std::pair<Texture*, TextureArea>> toRead;
    bool letGoneSinceTrim = false;
    std::uint64_t frame = 0;
    bool sceneIsNew = false;
};

} // namespace engine
