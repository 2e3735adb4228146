#pragma once

#include <vector>

namespace bake {

inline constexpr int maxPageSide = 2048;

/// A rectangle to be packed, its padding included; no side may exceed `maxPageSide`.
struct PackItem {
    int width = 0;
    int height = 0;
    int group = 0; ///< the items of a group share a page if they fit on one

    // Set by `pack`.
    int page = 0, x = 0, y = 0;
};

struct PageSize {
    int width = 0, height = 0;
};

/// Places the items on as few pages as their groups allow, each no larger than it has to be.
std::vector<PageSize> pack(std::vector<PackItem>& items);

} // namespace bake
