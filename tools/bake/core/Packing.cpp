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

/// How many of the first items fit on a page of their own.
std::ptrdiff_t countForOnePage(const Items& items) {
    std::ptrdiff_t fitting = 0, tooMany = std::ssize(items) + 1;
    for (auto count = std::ssize(items); count > fitting; count = (fitting + tooMany) / 2)
        (arrange({items.begin(), items.begin() + count}, maxPageSide) ? fitting : tooMany) = count;
    if (fitting == 0)
        throw std::length_error("a picture is larger than a texture page");
    return fitting;
}

/// The groups, those too large for one page in parts, largest first.
std::vector<Items> batchesOf(std::vector<PackItem>& items) {
    std::map<int, Items> groups;
    for (PackItem& item : items)
        groups[item.group].push_back(&item);

    // Of equal areas, in the order made.
    std::multimap<long, Items, std::greater<>> byArea;
    for (auto& [number, rest] : groups)
        while (!rest.empty()) {
            const auto end = rest.begin() + countForOnePage(rest);
            Items batch(rest.begin(), end);
            byArea.emplace(areaOf(batch), std::move(batch));
            rest.erase(rest.begin(), end);
        }
    std::vector<Items> batches;
    for (auto& [area, batch] : byArea)
        batches.push_back(std::move(batch));
    return batches;
}

/// Puts the batch on the first page with room for all of it, or on a new one.
void place(const Items& batch, std::vector<Items>& pages) {
    for (Items& page : pages) {
        Items joined = page;
        joined.insert(joined.end(), batch.begin(), batch.end());
        if (areaOf(joined) <= long{maxPageSide} * maxPageSide && arrange(joined, maxPageSide)) {
            page = std::move(joined);
            return;
        }
    }
    arrange(batch, maxPageSide);
    pages.push_back(batch);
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
    std::vector<Items> pages;
    for (const Items& batch : batchesOf(items))
        place(batch, pages);

    std::vector<PageSize> sizes;
    for (const Items& page : pages) {
        for (PackItem* item : page)
            item->page = static_cast<int>(sizes.size());
        sizes.push_back(tighten(page));
    }
    return sizes;
}

} // namespace bake
