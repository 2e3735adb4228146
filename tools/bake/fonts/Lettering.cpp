/*
 * Turns a parsed `Statement` into a `Lettering`. `parseLettering` goes through the child lines and
 * picks a reader for each by its keyword: a number of the style, a line of kerning, or a font with
 * child lines of its own, which `parseFont` reads in the same way. Both refuse an unknown keyword.
 * The checks rely on `fail` not returning, since the code after them uses the value just tested.
 */
#include "tools/bake/fonts/Lettering.h"

#include <charconv>

namespace bake {

namespace {

// Leads from a keyword to the member it sets, so a further plain number needs just a field and an
// entry here. "outline" and "edge" are widths here, but colours within a font.
const std::map<std::string, double LetterStyle::*> styleFields{
    {"lineHeight", &LetterStyle::lineHeight},
    {"capHeight", &LetterStyle::capHeight},
    {"outline", &LetterStyle::outline},
    {"drop", &LetterStyle::drop},
    {"narrow", &LetterStyle::narrow},
    {"slant", &LetterStyle::slant},
    {"spacing", &LetterStyle::spacing},
    {"space", &LetterStyle::space},
    {"edge", &LetterStyle::edge},
};

std::uint32_t parseHexadecimal(const Statement& line, std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    // `from_chars` stops at the first character that is no digit, so "4g" would pass as 4 if
    // `stop` were not compared with the end. Empty text and values beyond 32 bits come back as an
    // error.
    if (error != std::errc() || stop != end)
        line.fail("\"" + std::string(digits) + "\" is not hexadecimal");
    return value;
}

Pixel parseColour(const Statement& line) {
    const std::string_view text = line.word(1);
    if (text.size() != 7 || text.front() != '#')
        line.fail("a colour is written #rrggbb");
    // Each cast keeps the low eight bits: "#ff8000" gives 0xff, then 0xff80 cut to 0x80, then
    // 0x00.
    const std::uint32_t rgb = parseHexadecimal(line, text.substr(1));
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 255};
}

void addCharacters(const Statement& line, std::vector<char32_t>& characters) {
    constexpr char32_t lastCodePoint = 0x10ffff;
    for (std::size_t index = 1; index < line.words.size(); ++index) {
        const std::string_view range = line.words[index];
        const std::size_t dash = range.find('-');
        const char32_t first = parseHexadecimal(line, range.substr(0, dash));
        const char32_t last =
            dash == range.npos ? first : parseHexadecimal(line, range.substr(dash + 1));
        // The upper limit also lets the loop below end: with the greatest 32-bit value as `last`,
        // `character` would wrap to 0 and never pass it.
        if (first > last || last > lastCodePoint)
            line.fail("\"" + std::string(range) + "\" is no range of characters");
        for (char32_t character = first; character <= last; ++character)
            characters.push_back(character);
    }
}

// Crosses the two words: "AV" and "To" give the pairs AT, Ao, VT and Vo, all with the same amount.
void addKerning(const Statement& line, std::vector<KerningPair>& kerning) {
    for (const unsigned char first : line.word(1))
        for (const unsigned char second : line.word(2))
            kerning.push_back({first, second, line.number(3)});
}

FontRecipe parseFont(const Statement& statement) {
    FontRecipe font;
    font.place = statement.place;
    font.name = statement.word(1);
    for (const Statement& line : statement.children) {
        if (line.keyword() == "characters")
            addCharacters(line, font.characters);
        else if (line.keyword() == "edge")
            font.edge = parseColour(line);
        else if (line.keyword() == "outline")
            font.outline = parseColour(line);
        else if (line.keyword() == "letter")
            font.letter = parseColour(line);
        else if (line.keyword() == "shrink")
            font.shrunk[static_cast<unsigned char>(line.word(1).front())] = line.number(2);
        else
            line.fail("a font has no \"" + line.keyword() + "\"");
    }
    if (font.characters.empty() || !(font.outline || font.letter))
        statement.fail("a font needs characters, and a colour for its outline or its letter");
    return font;
}

} // namespace

Lettering parseLettering(const Statement& statement) {
    Lettering lettering;
    lettering.typefaceFile = statement.word(1);
    for (const Statement& line : statement.children) {
        if (const auto field = styleFields.find(line.keyword()); field != styleFields.end())
            lettering.style.*field->second = line.number(1);
        else if (line.keyword() == "kern")
            addKerning(line, lettering.kerning);
        else if (line.keyword() == "font")
            lettering.fonts.push_back(parseFont(line));
        else
            line.fail("a lettering has no \"" + line.keyword() + "\"");
    }
    // Checked once all lines are read, so their order is free and a height that was never given,
    // still 0, is refused.
    const LetterStyle& style = lettering.style;
    if (style.lineHeight <= 0 || style.capHeight <= 0 || style.narrow <= 0)
        statement.fail("lineHeight, capHeight and narrow must be above 0");
    if (style.edge < 0 || style.edge > style.outline)
        statement.fail("the edge must lie within the outline");
    return lettering;
}

} // namespace bake
