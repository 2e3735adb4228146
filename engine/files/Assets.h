#pragma once

#include "engine/core/StringMap.h"
#include "engine/render/SpriteFrame.h"

#include <functional>
#include <typeindex>

namespace engine {

class Files;
class Renderer;

/// Everything that has been read from the asset folder, kept by name for the engine's lifetime.
/// A file that is missing or malformed is logged once and gives null from then on.
class Assets {
public:
    Assets(const Files& searchPaths, Renderer& textureMaker);

    std::shared_ptr<Texture> texture(std::string_view file);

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
    std::shared_ptr<void> loadErased(std::type_index type, std::string_view file,
                                     std::string_view variant,
                                     const std::function<std::shared_ptr<void>()>& read);

    const Files& files;
    Renderer& renderer;
    std::unordered_map<std::type_index, StringMap<std::shared_ptr<void>>> caches;
    StringMap<std::shared_ptr<const SpriteFrame>> sheetFrames;
    bool sheetFailed = false; ///< Some sheet's frames are unknown.
};

} // namespace engine
