#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::clear() {
    runs.clear();
    quadCount = 0;
}

void DrawList::makeRoom(Texture* texture) {
    if (runs.empty() || runs.back().texture != texture)
        runs.push_back({texture, quadCount, 0});
    if (quadCount < quadCapacity)
        return;

    // Enough for any of the game's screens, so that play never has to grow it.
    constexpr std::size_t initialQuads = 4096;
    constexpr std::size_t initialBatches = 256;
    quadCapacity = std::max(quadCapacity * 2, initialQuads);
    storage.resize(quadCapacity * verticesPerQuad);
    runs.reserve(initialBatches);
}

} // namespace engine
