#pragma once

#include "engine/render/Image.h"
#include "tests/support/engine/EngineHarness.h"

#include <gmock/gmock.h>

namespace engine {

/// An engine that shows an empty scene, over an asset folder that the test fills itself. A warning
/// that the test has not taken from the log fails it.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(bool pictures = false, std::optional<gl::Profile> profile = {})
        : harness({.frame = {200, 100},
                   .pictures = pictures,
                   .profile = profile,
                   .assetFolder = assets.path()}) {}

    void TearDown() override { EXPECT_THAT(harness.log().takeWarnings(), testing::IsEmpty()); }

    /// A new node, as a child of the scene.
    template <class T = Node, class... Arguments>
    T& add(Arguments&&... arguments) {
        T* node = create<T>(std::forward<Arguments>(arguments)...);
        scene.addChild(node);
        return *node;
    }

    void writeImage(std::string_view name, PixelSize size, Premultiplied fill) {
        Image image(size);
        image.pixels.assign(image.pixels.size(), fill);
        writePng(image, assets / name);
    }

    support::TemporaryFolder assets;
    support::EngineHarness harness;
    Scene& scene = harness.startEmpty();
};

} // namespace engine
