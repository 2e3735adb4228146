#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/gl/Api.h"

#include <array>
#include <span>

namespace engine::gl {

/// A part of a framebuffer, in pixels from its bottom-left corner.
struct Area {
    int x = 0;
    int y = 0;
    PixelSize size;
};

/// Draws the quads of a draw list, a run at a time, into the framebuffer bound: textured or in
/// plain colour, with premultiplied colours, so that one blend mode serves both ordinary and
/// additive drawing.
class QuadPainter {
public:
    /// Compiles its shaders in the current context, and works in it alone. Throws `StartupError`.
    explicit QuadPainter(const Api& api);
    QuadPainter(const QuadPainter&) = delete;
    QuadPainter& operator=(const QuadPainter&) = delete;
    ~QuadPainter();

    /// Starts drawing these corners, in pixels of a target of that size, clearing the part of the
    /// framebuffer at `area` to black of that opacity; `upright` for the screen, whose first row is
    /// at the bottom.
    void begin(std::span<const Vertex> corners, PixelSize target, const Area& area,
               Opacity backgroundOpacity, bool upright);
    /// Draws those quads of the corners from the texture bound, whose texture coordinates across
    /// are multiplied by `across` first.
    void drawTextured(std::size_t firstQuad, std::size_t quadCount, float across = 1);
    void drawPlain(std::size_t firstQuad, std::size_t quadCount);

    const Api& api;

private:
    struct Program {
        Uint name = 0;
        Int toClip = -1;
        Int across = -1;
    };

    Program link(const char* fragmentSource) const;
    void use(const Program& program);
    void drawQuads(std::size_t firstQuad, std::size_t quadCount);

    Uint vertexBuffer = 0;
    Uint indexBuffer = 0;
    Program textured;
    Program plain;
    const Program* inUse = nullptr;
    float lastAcross = 1;
    std::array<Float, 4> toClip{}; ///< Scale and offset, across and up.
};

} // namespace engine::gl
