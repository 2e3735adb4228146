#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <memory>
#include <optional>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A TrueType file, which draws its characters at any size.
class Typeface {
public:
    /// A character in white, or its outline in grey, inside a transparent border.
    struct Drawing {
        Image image;  ///< Without pixels for a character that leaves no mark.
        Vec2 topLeft; ///< From the pen, which is on the baseline.
        float advance = 0;
    };

    /// Throws `AssetError`.
    explicit Typeface(const std::string& path);

    // As shares of the font size.
    float lineHeight() const;
    /// The part of a line that was added because the file leaves no room around its letters.
    float leading() const;
    /// From the top of a line down to its baseline.
    float baseline() const;

    /// Grown by `outlineWidth` pixels all round. Nothing when the file lacks the character.
    std::optional<Drawing> draw(char32_t character, float pixelSize, int outlineWidth);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };

    std::unique_ptr<FT_LibraryRec_, Closer> library;
    FT_FaceRec_* face = nullptr; ///< Owned by the library.
};

} // namespace engine
