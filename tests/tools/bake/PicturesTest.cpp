#include "tests/tools/bake/Bakery.h"
#include "tools/bake/core/Packing.h"

#include <array>
#include <filesystem>
#include <sstream>

namespace bake {
namespace {

using testing::ElementsAre;

/// x, y, width, height, left, top, fullWidth, fullHeight
std::array<int, 8> regionOf(const std::string& atlas, const std::string& name) {
    std::array<int, 8> numbers{};
    std::istringstream line(atlas.substr(atlas.rfind("region", atlas.find(" " + name + "\n")) + 6));
    for (int& number : numbers)
        line >> number;
    return numbers;
}

std::array<int, 4> channelsOf(Pixel pixel) {
    return {pixel.red, pixel.green, pixel.blue, pixel.alpha};
}

TEST(Pictures, AreTrimmedAndTilesKeepTheirColourBeyondTheEdge) {
    Bakery bakery;
    bakery.write("a.svg", R"(<svg to="s1">
        <rect name="tile Tile" class="ink" box="0 0 16 16" width="16" height="16"/>
        <rect name="speck" size="80 40" fill="red" opacity=".5" width="8" height="4"/></svg>)");
    bakery.bake();
    const std::string atlas = bakery.baked("hd/s1.atlas");
    const Bitmap page = bakery.bakedPicture("hd/a-0.png");

    const auto speck = regionOf(atlas, "speck");
    EXPECT_THAT(speck, ElementsAre(testing::_, testing::_, 6, 4, 19, 9, 40, 20));
    EXPECT_THAT(channelsOf(page.at(speck[0] + 1, speck[1] + 1)), ElementsAre(255, 0, 0, 128));

    const auto tile = regionOf(atlas, "tile");
    EXPECT_EQ(regionOf(atlas, "Tile"), tile);
    for (int y = -1; y <= 8; ++y)
        for (int x = -1; x <= 8; ++x)
            ASSERT_THAT(channelsOf(page.at(tile[0] + x, tile[1] + y)), ElementsAre(0, 0, 255, 255));
}

TEST(Pictures, GoOnThePagesOfTheirGroupOnceHoweverManyAtlasesShareThem) {
    Bakery bakery;
    bakery.write("guns.svg", R"(<svg page="figures">
        <rect name="gun" to="s1 s3" width="30" height="10"/>
        <rect name="foe" to="s3" width="10" height="30"/></svg>)");
    bakery.write("wear.svg", R"(<svg to="s1"><rect name="hat" width="20" height="20"/></svg>)");
    bakery.bake();

    const std::string player = bakery.baked("hd/s1.atlas");
    const std::string enemies = bakery.baked("hd/s3.atlas");
    EXPECT_EQ(regionOf(player, "gun"), regionOf(enemies, "gun"));
    const auto pagesOf = [](const std::string& atlas) {
        std::vector<std::string> pages;
        std::istringstream lines(atlas);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("page "))
                pages.push_back(line.substr(5));
        return pages;
    };
    EXPECT_THAT(pagesOf(player), ElementsAre("figures-0.png", "wear-0.png"));
    EXPECT_THAT(pagesOf(enemies), ElementsAre("figures-0.png"));
    EXPECT_THAT(enemies, testing::Not(testing::HasSubstr(" hat\n")));
}

TEST(Pictures, AnIconFitsADrawingOfAnotherSheetWhateverTheirIds) {
    Bakery bakery;
    bakery.write("hats.svg", R"svg(<svg to="s1">
        <clipPath id="shape"><rect x="100" width="20" height="10"/></clipPath>
        <circle name="hat" r="500" fill="currentColor" clip-path="url(#shape)"/></svg>)svg");
    bakery.write("icons.svg", R"svg(<svg to="image" size="100 100" fit="10">
        <clipPath id="shape"><circle r="900"/></clipPath>
        <use name="icon" href="#hat" color="#0f0" clip-path="url(#shape)"/></svg>)svg");
    bakery.bake();

    const Bitmap icon = bakery.bakedPicture("ipadhd/icon.png");
    const auto [x, y, width, height] = icon.inkBounds();
    EXPECT_THAT((std::array{x, y, width, height}), ElementsAre(10, 30, 80, 40));
    EXPECT_THAT(channelsOf(icon.at(50, 50)), ElementsAre(0, 255, 0, 255));
}

TEST(Packing, KeepsGroupsTogetherAndItemsApart) {
    std::vector<PackItem> items(120);
    for (int index = 0; index < std::ssize(items); ++index)
        items[index] = {200 + index * 37 % 200, 200 + index * 53 % 200, index < 60 ? 9 : index % 4};
    const std::vector<PageSize> pages = pack(items);

    for (const PackItem& a : items) {
        EXPECT_LE(a.x + a.width, std::min(pages.at(a.page).width, maxPageSide));
        EXPECT_LE(a.y + a.height, std::min(pages.at(a.page).height, maxPageSide));
        for (const PackItem& b : items) {
            const bool overlap = a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width &&
                                 a.y < b.y + b.height && b.y < a.y + a.height;
            ASSERT_EQ(overlap, &a == &b);
            const bool groupFitsAPage = a.group != 9;
            ASSERT_TRUE(a.group != b.group || !groupFitsAPage || a.page == b.page);
        }
    }
}

TEST(Pictures, OfTheGameStayWithinTheMemoryOfASmallPhone) {
    std::size_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUORRIN_ASSETS "/hd")) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_file(&image, entry.path().c_str()))
            bytes += sizeof(Pixel) * image.width * image.height;
        png_image_free(&image);
    }
    EXPECT_GT(bytes, 0u);
    EXPECT_LE(bytes, 64u << 20);
}

} // namespace
} // namespace bake
