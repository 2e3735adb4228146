/*
 * Keeps quads in one growing vertex buffer and splits them into runs by texture. `makeRoom` is the
 * slow path of `addQuad`, taken when the texture changes, the buffer is full or there is no run
 * yet.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::clear() {
    runs.clear();
    next = limit = storage.data();
}

void DrawList::makeRoom(Texture* texture) {
    // Counted before the storage may move, which would leave `next` dangling; it is set anew from
    // this count.
    const auto quadCount = static_cast<std::size_t>(next - storage.data()) / verticesPerQuad;
    if (runs.empty() || runs.back().texture != texture) {
        // Comes before the push, as it counts whichever run is at the back.
        settleLastRun();
        runs.push_back({texture, quadCount, 0});
        runTexture = texture;
    }
    if (next == storage.data() + storage.size()) {
        // Enough for any of the game's screens, so that play never has to grow it.
        constexpr std::size_t initialQuads = 4096;
        constexpr std::size_t initialBatches = 256;
        storage.resize(std::max(storage.size() * 2, initialQuads * verticesPerQuad));
        runs.reserve(initialBatches);
        next = storage.data() + quadCount * verticesPerQuad;
    }
    limit = storage.data() + storage.size();
}

void DrawList::settleLastRun() const {
    if (!runs.empty())
        runs.back().quadCount = vertices().size() / verticesPerQuad - runs.back().firstQuad;
}

} // namespace engine
