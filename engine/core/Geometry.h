#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#if defined(__x86_64__) && defined(__GLIBC__)
#include <immintrin.h>
#endif

namespace engine {

constexpr float degreesPerRadian = 180.f / std::numbers::pi_v<float>;

struct SineCosine {
    float sine = 0;
    float cosine = 1;
};

/// The very floats that `std::sin` and `std::cos` give for `degrees / degreesPerRadian`, for any
/// angle, but without the library call and its checks for huge and unusual angles.
SineCosine sineAndCosine(float degrees);

/// Whether the C library works out sines with fused multiply-adds on this processor.
bool sinesAreFused();

/// `sineAndCosine`, inlined, for code that runs only where `sinesAreFused()` is `fused`. Code for
/// `true` must be built with `QUORRIN_FUSED_SINES`, where that is defined.
template <bool fused>
SineCosine sineAndCosineAs(float degrees);

#if defined(__x86_64__) && defined(__GLIBC__)
/// The attributes of code built to work out sines with fused multiply-adds, as the library does:
/// the processor's instructions for them. No other multiplication and addition is fused into one,
/// since the whole project is built so.
#define QUORRIN_FUSED_SINES gnu::target("fma,avx2")
#endif

namespace sines {

// The C library works out a float's sine and cosine in double precision: it takes the nearest
// multiple of a quarter turn away and evaluates two short polynomials for the rest. The same steps,
// operation for operation, give the same floats.

// The polynomials' coefficients: cN for the cosine, sN for the sine.
constexpr double c0 = 0x1p0, c1 = -0x1.ffffffd0c621cp-2, c2 = 0x1.55553e1068f19p-5,
                 c3 = -0x1.6c087e89a359dp-10, c4 = 0x1.99343027bf8c3p-16;
constexpr double s1 = -0x1.555545995a603p-3, s2 = 0x1.1107605230bc4p-7, s3 = -0x1.994eb3774cf24p-13;
constexpr double quarterSigns[4] = {1, -1, -1, 1};
constexpr double quartersPerRadianScaled = 0x1.45f306dc9c883p+23; ///< 2 / pi, times 2^24.
constexpr double radiansPerQuarter = 0x1.921fb54442d18p+0;

/// The top bits of a float without its sign, which sort it by magnitude.
constexpr std::uint32_t magnitude(float value) {
    return (std::bit_cast<std::uint32_t>(value) >> 20) & 0x7ff;
}
constexpr std::uint32_t tiny = magnitude(0x1p-12f); ///< Below it, the sine is the angle.
constexpr std::uint32_t modest = magnitude(120.f);  ///< From it on, the library's own call.

template <bool fused>
[[gnu::always_inline]] inline double multiplyAdd(double a, double b, double c) {
    if constexpr (fused)
        return std::fma(a, b, c);
    else
        return a * b + c;
}

/// For angles of a magnitude from `tiny` to below `modest`.
template <bool fused>
[[gnu::always_inline]] inline SineCosine ofModestRadians(float radians) {
    const double angle = radians;
    const int quarters =
        (static_cast<std::int32_t>(angle * quartersPerRadianScaled) + 0x800000) >> 24;
    const double rest = fused ? std::fma(-double(quarters), radiansPerQuarter, angle)
                              : angle - double(quarters) * radiansPerQuarter;
    const double x = rest * quarterSigns[quarters & 3];
    const double x2 = rest * rest;
    const double x3 = x2 * x;
    const double x4 = x2 * x2;
    const double x5 = x2 * x3;
    const double x6 = x2 * x4;
    const double sineHead = multiplyAdd<fused>(x3, s1, x);
    const double cosineHead = multiplyAdd<fused>(x4, c2, multiplyAdd<fused>(x2, c1, c0));
    const auto first = float(multiplyAdd<fused>(x5, multiplyAdd<fused>(x2, s3, s2), sineHead));
    // Where two or three quarter turns (of four) are taken away, the library negates the cosine's
    // coefficients. That negates each of its steps exactly, and so its result.
    auto second = float(multiplyAdd<fused>(x6, multiplyAdd<fused>(x2, c4, c3), cosineHead));
    if (quarters & 2)
        second = -second;
    return quarters & 1 ? SineCosine{second, first} : SineCosine{first, second};
}

#ifdef QUORRIN_FUSED_SINES
/// `ofModestRadians<true>` for four angles side by side, one in each lane, with the same operations
/// on each. The angles are known to be of a modest magnitude.
[[gnu::always_inline, QUORRIN_FUSED_SINES]] inline void
fourOfModestRadians(__m128 radians, __m128& sineLanes, __m128& cosineLanes) {
    const __m256d angle = _mm256_cvtps_pd(radians);
    const __m128i quarters = _mm_srai_epi32(
        _mm_add_epi32(
            _mm256_cvttpd_epi32(_mm256_mul_pd(angle, _mm256_set1_pd(quartersPerRadianScaled))),
            _mm_set1_epi32(0x800000)),
        24);
    const __m256d rest =
        _mm256_fnmadd_pd(_mm256_cvtepi32_pd(quarters), _mm256_set1_pd(radiansPerQuarter), angle);
    // The quarters' signs, 1, -1, -1, 1, are those of the rest, kept or turned over.
    const __m128i turnedOver =
        _mm_and_si128(_mm_xor_si128(quarters, _mm_srli_epi32(quarters, 1)), _mm_set1_epi32(1));
    const __m256d x = _mm256_xor_pd(
        rest, _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_cvtepi32_epi64(turnedOver), 63)));
    const __m256d x2 = _mm256_mul_pd(rest, rest);
    const __m256d x3 = _mm256_mul_pd(x2, x);
    const __m256d x4 = _mm256_mul_pd(x2, x2);
    const __m256d x5 = _mm256_mul_pd(x2, x3);
    const __m256d x6 = _mm256_mul_pd(x2, x4);
    const __m256d sineHead = _mm256_fmadd_pd(x3, _mm256_set1_pd(s1), x);
    const __m256d cosineHead = _mm256_fmadd_pd(
        x4, _mm256_set1_pd(c2), _mm256_fmadd_pd(x2, _mm256_set1_pd(c1), _mm256_set1_pd(c0)));
    const __m128 first = _mm256_cvtpd_ps(
        _mm256_fmadd_pd(x5, _mm256_fmadd_pd(x2, _mm256_set1_pd(s3), _mm256_set1_pd(s2)), sineHead));
    const __m128 second = _mm_xor_ps(
        _mm256_cvtpd_ps(_mm256_fmadd_pd(
            x6, _mm256_fmadd_pd(x2, _mm256_set1_pd(c4), _mm256_set1_pd(c3)), cosineHead)),
        _mm_castsi128_ps(_mm_slli_epi32(_mm_and_si128(quarters, _mm_set1_epi32(2)), 30)));
    const __m128 odd = _mm_castsi128_ps(_mm_slli_epi32(quarters, 31));
    sineLanes = _mm_blendv_ps(first, second, odd);
    cosineLanes = _mm_blendv_ps(second, first, odd);
}
#endif

} // namespace sines

template <bool fused>
[[gnu::always_inline]] inline SineCosine sineAndCosineAs(float degrees) {
    const float radians = degrees / degreesPerRadian;
#ifdef QUORRIN_FUSED_SINES
    const std::uint32_t magnitude = sines::magnitude(radians);
    if (magnitude < sines::tiny) [[unlikely]]
        return {radians, 1};
    if (magnitude < sines::modest) [[likely]]
        return sines::ofModestRadians<fused>(radians);
#endif
    return {std::sin(radians), std::cos(radians)};
}

#ifdef QUORRIN_FUSED_SINES
/// `sineAndCosine` for four angles, one in each lane, worked out side by side, for code built with
/// `QUORRIN_FUSED_SINES` that runs only where `sinesAreFused()`.
[[gnu::always_inline, QUORRIN_FUSED_SINES]] inline void
fourSinesAndCosinesFused(__m128 degrees, __m128& sineLanes, __m128& cosineLanes) {
    const __m128 radians = _mm_div_ps(degrees, _mm_set1_ps(degreesPerRadian));
    const __m128i magnitude =
        _mm_and_si128(_mm_srli_epi32(_mm_castps_si128(radians), 20), _mm_set1_epi32(0x7ff));
    const __m128i modest =
        _mm_and_si128(_mm_cmpgt_epi32(magnitude, _mm_set1_epi32(sines::tiny - 1)),
                      _mm_cmpgt_epi32(_mm_set1_epi32(sines::modest), magnitude));
    if (_mm_movemask_ps(_mm_castsi128_ps(modest)) == 0xf) [[likely]] {
        sines::fourOfModestRadians(radians, sineLanes, cosineLanes);
        return;
    }
    float angles[4], sinesFound[4], cosinesFound[4];
    _mm_storeu_ps(angles, degrees);
    for (int angle = 0; angle < 4; ++angle) {
        const auto [sine, cosine] = sineAndCosineAs<true>(angles[angle]);
        sinesFound[angle] = sine;
        cosinesFound[angle] = cosine;
    }
    sineLanes = _mm_loadu_ps(sinesFound);
    cosineLanes = _mm_loadu_ps(cosinesFound);
}
#endif

/// A point or an offset, in pixels of the frame. The origin is bottom left and y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An axis-aligned box, given by its bottom-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const Rect&) const = default;

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }

    /// The smallest box around both.
    Rect merged(const Rect& other) const;
};

/// A 2D transform, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Affine place(Vec2 position, float clockwiseDegrees, Vec2 scale) {
        if (clockwiseDegrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};

        const auto [sine, cosine] = sineAndCosine(clockwiseDegrees);
        return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
    }

    constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }

    /// The axis-aligned box around the transformed one.
    Rect apply(const Rect& box) const;

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }

    /// A transform that flattens the plane has none, and gives the identity.
    Affine inverse() const;
};

/// The usual anchor points.
namespace anchor {
constexpr Vec2 topLeft{0, 1}, middleTop{0.5f, 1}, topRight{1, 1};
constexpr Vec2 middleLeft{0, 0.5f}, middle{0.5f, 0.5f}, middleRight{1, 0.5f};
constexpr Vec2 bottomLeft{0, 0}, middleBottom{0.5f, 0}, bottomRight{1, 0};
} // namespace anchor

} // namespace engine
