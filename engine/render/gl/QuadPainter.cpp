/*
 * Draws runs of quads with two programs that share one vertex shader, one index buffer written
 * once, and one vertex buffer refilled by each `begin`. The constructor also sets the blending and
 * attribute arrays that later draws rely on. `begin` must come before any draw: it uploads the
 * corners, which `drawTextured` and `drawPlain` then pick by quad number. `inUse` and `lastAcross`
 * mirror what the context was last told, to skip repeated calls, so code that switches programs
 * between `begin` and the last draw would make them wrong.
 */
#include "engine/render/gl/QuadPainter.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::gl {
namespace {

/// The most quads that one draw call takes, as the corners are counted in 16 bits.
constexpr std::size_t quadsPerCall = 1 << 14;
// The triangles share the diagonal from corner 0 to corner 2, so a quad's corners must come in
// order around its edge.
constexpr std::array<std::uint16_t, 6> cornersOfTwoTriangles{0, 1, 2, 0, 2, 3};

// Both programs are linked with these same locations, so one set of attribute pointers serves
// either.
constexpr Uint positionAttribute = 0;
constexpr Uint colorAttribute = 1;
constexpr Uint texturePositionAttribute = 2;

// The same text is GLSL 1.20 and GLSL ES 1.00 once the first lines have said which.
constexpr auto desktopHeader = "#version 120\n";
// GLSL ES gives floats no default precision in a fragment shader, so the varyings there would not
// compile without these lines. The `#version` line must stay first.
constexpr auto es2Header = "#version 100\n"
                           "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
                           "precision highp float;\n"
                           "#else\n"
                           "precision mediump float;\n"
                           "#endif\n";

// `toClip` holds the scale in xy and the offset in zw. Only the horizontal texture coordinate is
// multiplied.
constexpr auto vertexSource = R"(
attribute vec2 position;
attribute vec4 color;
attribute vec2 texturePosition;
uniform vec4 toClip;
uniform float across;
varying vec4 tint;
varying vec2 sampled;
void main() {
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
    tint = color;
    sampled = vec2(texturePosition.x * across, texturePosition.y);
}
)";

// Texel and tint are both premultiplied, so their product is too, and needs no further step before
// blending.
constexpr auto texturedSource = R"(
uniform sampler2D page;
varying vec4 tint;
varying vec2 sampled;
void main() {
    gl_FragColor = texture2D(page, sampled) * tint;
}
)";

// The vertex shader still writes `sampled`; a varying that the fragment shader does not declare is
// no link error.
constexpr auto plainSource = R"(
varying vec4 tint;
void main() {
    gl_FragColor = tint;
}
)";

// `program` must match the kind of `object`, as shaders and programs are asked through different
// functions.
std::string logOf(const Api& api, Uint object, bool program) {
    Int length = 0;
    (program ? api.getProgramiv : api.getShaderiv)(object, infoLogLength, &length);
    // At least one character, so that the search below finds a null even when the length is 0.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    (program ? api.getProgramInfoLog : api.getShaderInfoLog)(object, length, nullptr, log.data());
    log.resize(log.find('\0') == std::string::npos ? log.size() : log.find('\0'));
    return log;
}

// The caller owns the shader returned. On failure it is deleted here, after its log is read, and
// nothing is left to free.
Uint compile(const Api& api, Enum kind, const char* source) {
    const Uint shader = api.createShader(kind);
    const std::array<const Char*, 2> parts{api.desktop() ? desktopHeader : es2Header, source};
    // With null for the lengths, each part is read up to its terminating null.
    api.shaderSource(shader, static_cast<Sizei>(parts.size()), parts.data(), nullptr);
    api.compileShader(shader);
    Int compiled = 0;
    api.getShaderiv(shader, compileStatus, &compiled);
    if (compiled == 0) {
        const std::string log = logOf(api, shader, false);
        api.deleteShader(shader);
        throw StartupError("cannot compile a shader: " + log);
    }
    return shader;
}

const void* atByte(std::size_t offset) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): a buffer's offset goes where a pointer does.
    return reinterpret_cast<const void*>(offset);
}

} // namespace

QuadPainter::QuadPainter(const Api& gl) : api(gl) {
    textured = link(texturedSource);
    plain = link(plainSource);
    // Uniforms are set on the program in use, so this comes before the two calls below.
    api.useProgram(textured.name);
    api.uniform1i(api.getUniformLocation(textured.name, "page"), 0);
    // A uniform starts at 0, which would sample a single column. 1 agrees with the initial
    // `lastAcross`, so a first draw at 1 sets nothing.
    api.uniform1f(textured.across, 1);

    // With four corners to a quad, quad 1 gets 4, 5, 6, 4, 6, 7, and the last, 16383, ends at
    // 65535, the highest 16-bit index.
    std::vector<std::uint16_t> indices;
    indices.reserve(quadsPerCall * cornersOfTwoTriangles.size());
    for (std::size_t quad = 0; quad < quadsPerCall; ++quad)
        for (const std::uint16_t corner : cornersOfTwoTriangles)
            indices.push_back(
                static_cast<std::uint16_t>(quad * DrawList::verticesPerQuad + corner));
    api.genBuffers(1, &indexBuffer);
    api.bindBuffer(elementArrayBuffer, indexBuffer);
    api.bufferData(elementArrayBuffer, static_cast<Sizeiptr>(indices.size() * sizeof(indices[0])),
                   indices.data(), staticDraw);
    api.genBuffers(1, &vertexBuffer);
    for (const Uint attribute : {positionAttribute, colorAttribute, texturePositionAttribute})
        api.enableVertexAttribArray(attribute);
    api.blendFunc(one, oneMinusSourceAlpha);
    api.enable(blend);
}

// The context that the painter was made in must be current here.
QuadPainter::~QuadPainter() {
    api.deleteBuffers(1, &vertexBuffer);
    api.deleteBuffers(1, &indexBuffer);
    api.deleteProgram(textured.name);
    api.deleteProgram(plain.name);
}

QuadPainter::Program QuadPainter::link(const char* fragmentSource) const {
    const Uint vertexShader = compile(api, gl::vertexShader, vertexSource);
    Uint fragmentShader = 0;
    // Without this, a fragment shader that fails to compile would leave the vertex shader behind.
    try {
        fragmentShader = compile(api, gl::fragmentShader, fragmentSource);
    } catch (...) {
        api.deleteShader(vertexShader);
        throw;
    }
    Program program{.name = api.createProgram()};
    api.attachShader(program.name, vertexShader);
    api.attachShader(program.name, fragmentShader);
    // The locations have to be bound before linking to count.
    api.bindAttribLocation(program.name, positionAttribute, "position");
    api.bindAttribLocation(program.name, colorAttribute, "color");
    api.bindAttribLocation(program.name, texturePositionAttribute, "texturePosition");
    api.linkProgram(program.name);
    // The program keeps them.
    api.deleteShader(vertexShader);
    api.deleteShader(fragmentShader);
    Int linked = 0;
    api.getProgramiv(program.name, linkStatus, &linked);
    if (linked == 0) {
        const std::string log = logOf(api, program.name, true);
        api.deleteProgram(program.name);
        throw StartupError("cannot link the shaders: " + log);
    }
    // Locations exist only once the program is linked. `across` may be -1 in the plain program,
    // whose output does not depend on it.
    program.toClip = api.getUniformLocation(program.name, "toClip");
    program.across = api.getUniformLocation(program.name, "across");
    return program;
}

void QuadPainter::begin(std::span<const Vertex> corners, PixelSize target, const Area& area,
                        Opacity backgroundOpacity, bool upright) {
    // A scissor test left on by other code would confine the clear; the viewport set below does
    // not.
    api.disable(scissorTest);
    api.clearColor(0, 0, 0, static_cast<Float>(backgroundOpacity) / opaque);
    api.clear(colorBufferBit);
    api.viewport(area.x, area.y, area.size.width, area.size.height);

    const auto width = static_cast<Float>(target.width);
    const auto height = static_cast<Float>(target.height);
    // For a target 800 by 600, x = 0 goes to -1 and x = 800 to 1. Upright, y = 0 goes to 1, the
    // top; otherwise it goes to -1, the framebuffer's first row, which `readPixels` returns first.
    toClip = upright ? std::array<Float, 4>{2 / width, -2 / height, -1, 1}
                     : std::array<Float, 4>{2 / width, 2 / height, -1, -1};
    // Each program has its own uniforms, so both are told. `textured` comes last and stays in use,
    // which the assignment to `inUse` after the loop depends on.
    for (const Program* program : {&plain, &textured}) {
        api.useProgram(program->name);
        api.uniform4f(program->toClip, toClip[0], toClip[1], toClip[2], toClip[3]);
    }
    inUse = &textured;

    api.bindBuffer(elementArrayBuffer, indexBuffer);
    api.bindBuffer(arrayBuffer, vertexBuffer);
    // The corners are copied here, so the span need not outlive this call.
    api.bufferData(arrayBuffer, static_cast<Sizeiptr>(corners.size_bytes()), corners.data(),
                   streamDraw);
}

// For a page 1024 wide held in a texture 256 wide, `across` is 4: column 512, at 0.5, is sampled
// at 2.0, which repeats to the texture's column 0.
void QuadPainter::drawTextured(std::size_t firstQuad, std::size_t quadCount, float across) {
    use(textured);
    if (across != lastAcross) {
        api.uniform1f(textured.across, across);
        lastAcross = across;
    }
    drawQuads(firstQuad, quadCount);
}

void QuadPainter::drawPlain(std::size_t firstQuad, std::size_t quadCount) {
    use(plain);
    drawQuads(firstQuad, quadCount);
}

// Programs are told apart by address, so `program` must be one of the two members.
void QuadPainter::use(const Program& program) {
    if (inUse != &program)
        api.useProgram(program.name);
    inUse = &program;
}

// The indices always count from 0, so the attribute pointers are moved to the first quad of each
// call instead. 20000 quads take two calls, of 16384 and 3616; none take no call.
void QuadPainter::drawQuads(std::size_t firstQuad, std::size_t quadCount) {
    constexpr auto stride = static_cast<Sizei>(sizeof(Vertex));
    for (std::size_t done = 0; done < quadCount; done += quadsPerCall) {
        const std::size_t first = (firstQuad + done) * DrawList::verticesPerQuad * sizeof(Vertex);
        api.vertexAttribPointer(positionAttribute, 2, floatingPoint, no, stride,
                                atByte(first + offsetof(Vertex, position)));
        api.vertexAttribPointer(colorAttribute, 4, unsignedByte, yes, stride,
                                atByte(first + offsetof(Vertex, color)));
        api.vertexAttribPointer(texturePositionAttribute, 2, floatingPoint, no, stride,
                                atByte(first + offsetof(Vertex, texturePosition)));
        const std::size_t quads = std::min(quadsPerCall, quadCount - done);
        api.drawElements(triangles, static_cast<Sizei>(quads * cornersOfTwoTriangles.size()),
                         unsignedShort, nullptr);
    }
}

} // namespace engine::gl
