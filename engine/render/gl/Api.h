/*
 * Names the OpenGL calls and constants that the drawing code uses, and gathers the calls in one
 * table, `Api`, that is passed around instead of linking to OpenGL directly. Users such as
 * `QuadPainter` and `Texture` keep a reference or pointer to the table, not a copy, so it must
 * outlive them. `profile` travels with the functions, because a few constants and texture formats
 * suit only one of the two dialects. Nearly every call works on whatever is bound or in use in the
 * current context, so the order of calls matters throughout.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

/// The part of OpenGL that OpenGL ES 2.0 and desktop OpenGL 2.1 share, and that the engine draws
/// with: the types, the constants and the functions, looked up at run time in whichever of the two
/// the context is.
namespace engine::gl {

using Enum = unsigned int;
using Boolean = unsigned char;
using Bitfield = unsigned int;
using Int = int;
using Uint = unsigned int;
using Sizei = int;
using Float = float;
using Char = char;
using Sizeiptr = std::ptrdiff_t;
using Intptr = std::ptrdiff_t;

// As the fourth argument of `vertexAttribPointer`, `yes` scales whole numbers to the range 0 to 1:
// a colour byte of 255 reaches the shader as 1.0, where `no` would give 255.0.
inline constexpr Boolean yes = 1;
inline constexpr Boolean no = 0;

// Asked of `getString`, as the answer is text.
inline constexpr Enum version = 0x1F02;

inline constexpr Enum triangles = 0x0004;
inline constexpr Enum unsignedByte = 0x1401;
// Indices of this type reach 65535 at most, so one draw call can address 65536 vertices.
inline constexpr Enum unsignedShort = 0x1403;
inline constexpr Enum floatingPoint = 0x1406;

inline constexpr Enum blend = 0x0BE2;
inline constexpr Enum scissorTest = 0x0C11;
// With `oneMinusSourceAlpha` for the destination, the result is source + destination * (1 -
// alpha). A premultiplied source of alpha 0 is therefore simply added, and one of alpha 1 replaces
// what was there.
inline constexpr Enum one = 1;
inline constexpr Enum oneMinusSourceAlpha = 0x0303;
inline constexpr Bitfield colorBufferBit = 0x00004000;

inline constexpr Enum texture2d = 0x0DE1;
inline constexpr Enum textureBinding2d = 0x8069;
inline constexpr Enum maxTextureSize = 0x0D33;
inline constexpr Enum textureMagFilter = 0x2800;
inline constexpr Enum textureMinFilter = 0x2801;
inline constexpr Enum textureWrapS = 0x2802;
inline constexpr Enum textureWrapT = 0x2803;
// The default minifying filter reads mipmaps. A texture given only level 0 would be incomplete
// under it, and would not show its pixels.
inline constexpr Enum linear = 0x2601;
// OpenGL ES 2.0 repeats only textures whose sides are powers of two.
inline constexpr Enum repeat = 0x2901;
inline constexpr Enum clampToEdge = 0x812F;
inline constexpr Enum rgba = 0x1908;
// Two bytes a pixel, sampled as (L, L, L, A). OpenGL ES 2.0 wants the same unsized constant as
// both the stored format and the format of the data.
inline constexpr Enum luminanceAlpha = 0x190A;
inline constexpr Enum rgba8 = 0x8058;            ///< Desktop only.
inline constexpr Enum luminance8Alpha8 = 0x8045; ///< Desktop only.
inline constexpr Enum unpackRowLength = 0x0CF2;  ///< Desktop only.
// Rows are taken to start on multiples of this, 4 by default: a row of three two-byte pixels has 6
// bytes, but the next would be looked for at byte 8.
inline constexpr Enum unpackAlignment = 0x0CF5;
inline constexpr Enum packAlignment = 0x0D05;

inline constexpr Enum arrayBuffer = 0x8892;
inline constexpr Enum elementArrayBuffer = 0x8893;
inline constexpr Enum streamDraw = 0x88E0;
inline constexpr Enum staticDraw = 0x88E4;

inline constexpr Enum fragmentShader = 0x8B30;
inline constexpr Enum vertexShader = 0x8B31;
inline constexpr Enum compileStatus = 0x8B81;
inline constexpr Enum linkStatus = 0x8B82;
// The length counts the terminating null, and is 0 when there is no log.
inline constexpr Enum infoLogLength = 0x8B84;

inline constexpr Enum framebuffer = 0x8D40;
inline constexpr Enum colorAttachment0 = 0x8CE0;
inline constexpr Enum framebufferComplete = 0x8CD5;
inline constexpr Enum framebufferBinding = 0x8CA6;

/// Which OpenGL a context speaks.
enum class Profile { Desktop, Es2 };

/// Finds a function of the current context's OpenGL by name, or gives null.
using FunctionFinder = void* (*)(const char* name);

/// The functions, for any context of the profile that they were found for.
struct Api {
    /// Null unless every function is there.
    static std::optional<Api> find(FunctionFinder finder, Profile profile);

    bool desktop() const { return profile == Profile::Desktop; }

    Profile profile = Profile::Desktop;

    // These pointers have no initial value, unlike `profile`, so a plainly declared `Api` must
    // have them filled before a call.
    const unsigned char* (*getString)(Enum);
    void (*getIntegerv)(Enum, Int*);
    void (*enable)(Enum);
    void (*disable)(Enum);
    void (*blendFunc)(Enum, Enum);
    void (*viewport)(Int, Int, Sizei, Sizei);
    void (*clearColor)(Float, Float, Float, Float);
    void (*clear)(Bitfield);
    void (*flush)();
    void (*finish)();
    void (*readPixels)(Int, Int, Sizei, Sizei, Enum, Enum, void*);

    void (*genTextures)(Sizei, Uint*);
    void (*deleteTextures)(Sizei, const Uint*);
    void (*bindTexture)(Enum, Uint);
    void (*texParameteri)(Enum, Enum, Int);
    void (*texImage2D)(Enum, Int, Int, Sizei, Sizei, Int, Enum, Enum, const void*);
    void (*texSubImage2D)(Enum, Int, Int, Int, Sizei, Sizei, Enum, Enum, const void*);
    void (*pixelStorei)(Enum, Int);

    void (*genBuffers)(Sizei, Uint*);
    void (*deleteBuffers)(Sizei, const Uint*);
    void (*bindBuffer)(Enum, Uint);
    void (*bufferData)(Enum, Sizeiptr, const void*, Enum);

    Uint (*createShader)(Enum);
    void (*shaderSource)(Uint, Sizei, const Char* const*, const Int*);
    void (*compileShader)(Uint);
    void (*getShaderiv)(Uint, Enum, Int*);
    void (*getShaderInfoLog)(Uint, Sizei, Sizei*, Char*);
    void (*deleteShader)(Uint);
    Uint (*createProgram)();
    void (*attachShader)(Uint, Uint);
    // Takes effect at the next `linkProgram`, not on a program already linked.
    void (*bindAttribLocation)(Uint, Uint, const Char*);
    void (*linkProgram)(Uint);
    void (*getProgramiv)(Uint, Enum, Int*);
    void (*getProgramInfoLog)(Uint, Sizei, Sizei*, Char*);
    void (*deleteProgram)(Uint);
    void (*useProgram)(Uint);
    // Gives -1 for a uniform that the linked program does not use; setting location -1 is silently
    // ignored.
    Int (*getUniformLocation)(Uint, const Char*);
    void (*uniform1i)(Int, Int);
    void (*uniform1f)(Int, Float);
    void (*uniform4f)(Int, Float, Float, Float, Float);

    void (*enableVertexAttribArray)(Uint);
    // While a buffer is bound to `arrayBuffer`, the last argument is a byte offset into it, and
    // that buffer is remembered for the attribute.
    void (*vertexAttribPointer)(Uint, Int, Enum, Boolean, Sizei, const void*);
    void (*drawElements)(Enum, Sizei, Enum, const void*);

    void (*genFramebuffers)(Sizei, Uint*);
    void (*deleteFramebuffers)(Sizei, const Uint*);
    void (*bindFramebuffer)(Enum, Uint);
    void (*framebufferTexture2D)(Enum, Enum, Enum, Uint, Int);
    Enum (*checkFramebufferStatus)(Enum);
};

} // namespace engine::gl
