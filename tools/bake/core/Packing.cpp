#include "tools/bake/core/Packing.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace bake {
namespace {

using Items = std::vector<PackItem*>;

long areaOf(const Items& items) {
    long area = 0;
    for (const PackItem* item : items)
        area += static_cast<long>(item->width) * item->height;
    return area;
}

/// Lays all the items out on a page of this width, or leaves them where they were.
bool arrange(const Items& items, int pageWidth) {
    std::vector<stbrp_rect> rects;
    for (const PackItem* item : items)
        rects.push_back({0, item->width, item->height, 0, 0, 0});
    std::vector<stbrp_node> skyline(pageWidth);
    stbrp_context context;
    stbrp_init_target(&context, pageWidth, maxPageSide, skyline.data(), pageWidth);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())))
        return false;
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index]->x = rects[index].x;
        items[index]->y = rects[index].y;
    }
    return true;
}

/// Puts the items together on the first page with room for them, or on a new one.
bool placeTogether(const Items& items, std::vector<Items>& pages) {
    for (Items& page : pages) {
        Items joined = page;
        joined.insert(joined.end(), items.begin(), items.end());
        if (areaOf(joined) <= maxPageSide * maxPageSide && arrange(joined, maxPageSide)) {
            page = std::move(joined);
            return true;
        }
    }
    if (!arrange(items, maxPageSide))
        return false;
    pages.push_back(items);
    return true;
}

/// A group too large for one page is halved until its parts fit.
void place(const Items& group, std::vector<Items>& pages) {
    if (placeTogether(group, pages))
        return;
    if (group.size() == 1)
        throw std::length_error("a picture is larger than a texture page");
    const auto middle = group.begin() + std::ssize(group) / 2;
    place({group.begin(), middle}, pages);
    place({middle, group.end()}, pages);
}

PageSize extentOf(const Items& page) {
    PageSize size;
    for (const PackItem* item : page) {
        size.width = std::max(size.width, item->x + item->width);
        size.height = std::max(size.height, item->y + item->height);
    }
    return size;
}

/// Rearranges a page at the width that wastes the least memory.
PageSize tighten(const Items& page) {
    constexpr int widthStep = 256;
    int bestWidth = maxPageSide;
    PageSize best = extentOf(page);
    for (int width = maxPageSide - widthStep; width > 0 && arrange(page, width); width -= widthStep)
        if (const PageSize size = extentOf(page);
            size.width * size.height < best.width * best.height) {
            best = size;
            bestWidth = width;
        }
    arrange(page, bestWidth);
    return best;
}

} // namespace

std::vector<PageSize> pack(std::vector<PackItem>& items) {
    std::map<int, Items> byGroup;
    for (PackItem& item : items)
        byGroup[item.group].push_back(&item);
    std::vector<Items> groups;
    for (auto& [number, group] : byGroup)
        groups.push_back(std::move(group));
    std::ranges::stable_sort(groups, std::greater(), areaOf);

    std::vector<Items> pages;
    for (const Items& group : groups)
        place(group, pages);

    std::vector<PageSize> sizes;
    for (const Items& page : pages) {
        for (PackItem* item : page)
            item->page = static_cast<int>(sizes.size());
        sizes.push_back(tighten(page));
    }
    return sizes;
}

} // namespace bake
