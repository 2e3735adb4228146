/*
 * Loads assets by name through one cache and decides which pictures from files keep their pixels
 * in memory. Public loaders go through `load` to `loadErased`, which runs the given reader once
 * for each type and key and remembers failures as null. Each picture from a file also has a `Use`
 * entry, stamped with the `frame` counter that `afterFrame` advances. Sprite requests queue areas
 * in `toRead`, `beforeFrame` drops stale pictures and then reads the queue, and `afterFrame` marks
 * what was drawn and lets idle pictures go.
 */
#include "engine/files/Assets.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/system/System.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace engine {

Assets::Assets(const Files& searchPaths, Renderer& textureMaker)
    : files(searchPaths), renderer(textureMaker) {}

std::shared_ptr<Texture> Assets::texture(std::string_view file) {
    return load<Texture>(file, [&] {
        std::unique_ptr<Texture> made = renderer.loadTexture(files.pathOf(file));
        // It is read as soon as it is known, while the pictures held leave room for it, and lets go
        // a second later unless a frame draws it. Without room, it waits to be drawn.
        const bool room = roomFor(*made);
        // The cache turns this pointer into a shared one without moving the object, so the address
        // stays a valid key.
        fileTextures.try_emplace(made.get(), Use{frame, room, false});
        if (!room)
            made->release();
        return made;
    });
}

std::size_t Assets::bytesOf(const Texture& texture) {
    return sizeof(Premultiplied) * static_cast<std::size_t>(texture.size.width) *
           static_cast<std::size_t>(texture.size.height);
}

// The texture must not be marked as held yet, or it would be counted twice.
bool Assets::roomFor(const Texture& texture) const {
    return heldBytes() + bytesOf(texture) <= readAheadBytes;
}

std::size_t Assets::heldBytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, use] : fileTextures) {
        if (use.held)
            bytes += bytesOf(*texture);
    }
    return bytes;
}

// The entry stays in `fileTextures`, so callers may do this while iterating over it.
void Assets::letGo(Texture& texture, Use& use) {
    texture.release();
    use.held = false;
    letGoneSinceTrim = true;
}

void Assets::beforeFrame(const DrawList& toDraw) {
    const auto read = [&](const DrawList::Batch& batch) {
        const auto found = fileTextures.find(batch.texture);
        return found != fileTextures.end() && !found->second.held;
    };
    // Unless a picture is about to be read, nothing needs to make way.
    if (toRead.empty() && std::ranges::none_of(toDraw.batches(), read))
        return;
    std::unordered_set<const Texture*> drawnNow;
    for (const DrawList::Batch& batch : toDraw.batches())
        drawnNow.insert(batch.texture);
    for (auto& [texture, use] : fileTextures) {
        // `afterFrame` stamps with the counter it has just advanced, so a picture drawn in the
        // last frame has `lastDrawn == frame` and stays. One read ahead but not yet drawn stays
        // too.
        if (use.held && use.drawn && use.lastDrawn < frame && !drawnNow.contains(texture))
            letGo(*texture, use);
    }
    for (const auto& [texture, area] : std::exchange(toRead, {}))
        texture->prepare(area);
}

void Assets::afterFrame(const DrawList& drawn) {
    // Advancing comes first: stamps made before this frame's drawing are now smaller than `frame`,
    // which the scene test below relies on.
    ++frame;
    for (const DrawList::Batch& batch : drawn.batches()) {
        if (const auto found = fileTextures.find(batch.texture); found != fileTextures.end())
            found->second = {frame, true, true};
    }
    for (auto& [texture, use] : fileTextures) {
        // A picture stamped at 100 goes when the counter reaches 160. On a new scene, whatever
        // this frame did not draw goes at once.
        if (use.held &&
            (frame - use.lastDrawn >= idleFrames || (sceneIsNew && use.lastDrawn < frame)))
            letGo(*texture, use);
    }
    sceneIsNew = false;
    // The allocator keeps what is freed among what it still holds, such as the smaller pictures
    // and what a scene left behind, for itself; this gives it back, in a tenth of a millisecond.
    if (std::exchange(letGoneSinceTrim, false))
        system::giveBackFreeHeap();
}

void Assets::addSpriteSheet(std::string_view file) {
    const auto sheet = load<const SpriteSheet>(file, [&] {
        auto sheet = std::make_shared<const SpriteSheet>(readSpriteSheet(file));
        // The pointer aims at one frame but shares ownership of the whole sheet, so the sheet
        // lives as long as any of its frames is in use. A later sheet replaces frames of the same
        // name.
        for (const SpriteFrame& frame : sheet->frames)
            sheetFrames[frame.name] = std::shared_ptr<const SpriteFrame>(sheet, &frame);
        return sheet;
    });
    if (!sheet || sheet->frames.empty())
        sheetFailed = true;
}

std::shared_ptr<const SpriteFrame> Assets::spriteFrame(std::string_view name) {
    std::shared_ptr<const SpriteFrame> frame = findFrame(name);
    if (frame)
        prepare(*frame->texture, frame->area);
    return frame;
}

void Assets::prepare(Texture& texture, const TextureArea& area) {
    const auto found = fileTextures.find(&texture);
    if (found == fileTextures.end())
        return;
    Use& use = found->second;
    const auto queued =
        std::ranges::find(toRead, &texture, &std::pair<Texture*, TextureArea>::first);
    if (queued != toRead.end()) {
        TextureArea& both = queued->second;
        // One entry per texture grows to enclose both areas, whichever way round their edges are:
        // 0 to 10 joined with 30 to 20 gives 0 to 30.
        both = {std::min({both.left, both.right, area.left, area.right}),
                std::min({both.top, both.bottom, area.top, area.bottom}),
                std::max({both.left, both.right, area.left, area.right}),
                std::max({both.top, both.bottom, area.top, area.bottom})};
    } else if (use.held) {
        // What it holds takes the area in.
        texture.prepare(area);
    } else {
        // Like one that becomes known: without room, it waits to be drawn.
        if (!roomFor(texture))
            return;
        // Marked as held before it is read, so that `roomFor` counts it against the next requests.
        use = {frame, true, false};
        toRead.emplace_back(&texture, area);
    }
    use.lastDrawn = frame;
}

std::shared_ptr<const SpriteFrame> Assets::findFrame(std::string_view name) {
    // Sheets come before the cache, so a sheet added later still supplies a name that has already
    // failed as a file.
    if (const auto inSheet = sheetFrames.find(name); inSheet != sheetFrames.end())
        return inSheet->second;

    return load<const SpriteFrame>(name, [&]() -> std::shared_ptr<const SpriteFrame> {
        // Its sheet's line has said why, and a line for each of its frames would bury that one.
        if (sheetFailed && !files.find(name))
            return nullptr;
        std::shared_ptr<Texture> image = texture(name);
        if (!image)
            return nullptr;
        return std::make_shared<const SpriteFrame>(
            SpriteFrame::ofWholeTexture(std::string(name), std::move(image)));
    });
}

std::shared_ptr<void> Assets::loadErased(std::type_index type, std::string_view file,
                                         std::string_view variant,
                                         const std::function<std::shared_ptr<void>()>& read) {
    // The zero character keeps file "a" with variant "b" apart from a file named "ab".
    std::string key(file);
    if (!variant.empty())
        key.append(1, '\0').append(variant);

    StringMap<std::shared_ptr<void>>& cache = caches[type];
    if (const auto cached = cache.find(key); cached != cache.end())
        return cached->second;

    std::shared_ptr<void> asset;
    try {
        asset = read();
    } catch (const std::exception& error) {
        warn("%s: %s", std::string(file).c_str(), error.what());
    }
    // `read` may itself load assets and grow these maps, so the place is looked up afresh;
    // references to map elements survive that growth. A null is stored as well, which prevents a
    // second attempt and a second warning.
    return cache[std::move(key)] = std::move(asset);
}

} // namespace engine
