/*
 * Turns effect recipes into property lists for particle emitters. `bakeParticles` adds one job per
 * source; the job reads the recipes from top to bottom, and `readEffect` starts each from nothing
 * or from a copy of an earlier one before `applySetting` checks and stores its lines. A plain
 * effect becomes one file, a hit one file per panel, each turned by `turnedTowards`. Setting names
 * serve unchanged as keys of the written list.
 */
#include "tools/bake/particles/Particles.h"

#include "tools/bake/core/PropertyList.h"
#include "tools/bake/core/Statement.h"
#include "tools/bake/pictures/Pictures.h"

#include <algorithm>
#include <array>

namespace bake {
namespace {

constexpr int maxCount = 2000;
/// The enemies' own, so that all of them and their sprays take one draw call.
constexpr auto atlas = "s3";

constexpr std::array plainKeys{"duration", "gravityX", "gravityY", "drag", "endSize"};
// These take a second number, the variance: "life 2 0.5" stores life 2 and lifeVariance 0.5.
constexpr std::array variedKeys{"life",  "x",         "y",        "angle",
                                "speed", "startSize", "rotation", "spin"};
constexpr std::array colourKeys{"startColor", "endColor"};
constexpr std::array flagKeys{"alignToMotion", "additive"};

/// The way a shot from the middle of the screen travels. Recipes are written for panel E.
struct Panel {
    char letter;
    double tilt; ///< degrees upwards
    bool isLeft;
};
constexpr std::array panels{
    Panel{'A', 25, true},  Panel{'B', 0, true},  Panel{'C', -25, true},
    Panel{'D', 25, false}, Panel{'E', 0, false}, Panel{'F', -25, false},
};

// An empty texture and a count of 0 mean "not given yet". The maps are sorted, so the order of the
// lines in a recipe does not change the order of numbers and colours in the output.
struct Effect {
    std::string texture;
    int count = 0;
    std::map<std::string, double> numbers;
    std::map<std::string, std::string> colours;
    std::vector<std::string> flags;
};
using Effects = std::map<std::string, Effect>;

void applySetting(const Statement& setting, const PictureIndex& pictures, Effect& effect) {
    const std::string& key = setting.keyword();
    const auto isAmong = [&key](const auto& keys) { return std::ranges::count(keys, key) > 0; };
    if (key == "texture") {
        if (!pictures.find(atlas, setting.word(1)))
            setting.fail(std::string(atlas) + " has no picture \"" + setting.word(1) + "\"");
        effect.texture = setting.word(1);
    } else if (key == "count") {
        // The range is tested before the cast, which drops any fraction: 2.7 becomes 2.
        if (setting.number(1) < 1 || setting.number(1) > maxCount)
            setting.fail("the count must be 1 to " + std::to_string(maxCount));
        effect.count = static_cast<int>(setting.number(1));
    } else if (isAmong(plainKeys)) {
        effect.numbers[key] = setting.number(1);
    } else if (isAmong(variedKeys)) {
        effect.numbers[key] = setting.number(1);
        // Stored even when left out, so that a copied effect which sets only the value does not
        // keep the variance of its model.
        effect.numbers[key + "Variance"] = setting.words.size() > 2 ? setting.number(2) : 0;
    } else if (isAmong(colourKeys)) {
        const std::string& colour = setting.word(1);
        // Capital digits are refused too.
        if (colour.size() != 8 || colour.find_first_not_of("0123456789abcdef") != std::string::npos)
            setting.fail("a colour is written rrggbbaa");
        effect.colours[key] = colour;
    } else if (isAmong(flagKeys)) {
        effect.flags.push_back(key);
    } else {
        setting.fail("an effect has no \"" + key + "\"");
    }
}

Effect readEffect(const Statement& recipe, const Effects& earlier, const PictureIndex& pictures) {
    Effect effect;
    if (recipe.words.size() > 2) {
        // The recipe being read is not yet in `earlier`, so an effect cannot be like itself.
        if (recipe.word(2) != "like" || !earlier.contains(recipe.word(3)))
            recipe.fail("only \"like\" and an effect further up may follow the name");
        effect = earlier.at(recipe.word(3));
    }
    for (const Statement& setting : recipe.children)
        applySetting(setting, pictures, effect);
    // Tested on the result, so both may come from the copied effect.
    if (effect.texture.empty() || effect.count == 0)
        recipe.fail("an effect needs a texture and a count");
    return effect;
}

Effect turnedTowards(const Panel& panel, Effect effect) {
    // Creates the angle as 0 when the recipe gives none, so that such an effect is turned as well.
    double& angle = effect.numbers["angle"];
    angle += panel.tilt;
    if (panel.isLeft) {
        // Mirrors left and right: an angle of 10 with panel A's tilt of 25 is 35, then 145. Panel
        // D, on the right, keeps 35. The vertical values need no change.
        angle = 180 - angle;
        // Subtracting from 0 rather than negating keeps a plain 0 from turning into -0.
        for (const char* key : {"x", "gravityX", "rotation", "spin"})
            if (effect.numbers.contains(key))
                effect.numbers[key] = 0 - effect.numbers[key];
    }
    return effect;
}

void writeEmitter(const std::string& name, const Effect& effect, Outputs& outputs) {
    PropertyList list;
    PropertyList::add(list.root(), "atlas", "string").text() =
        (atlas + std::string(".atlas")).c_str();
    PropertyList::add(list.root(), "texture", "string").text() = effect.texture.c_str();
    PropertyList::add(list.root(), "count", "integer").text() = effect.count;
    for (const auto& [key, number] : effect.numbers)
        PropertyList::add(list.root(), key, "real").text().set(number, 6);
    for (const auto& [key, colour] : effect.colours)
        PropertyList::add(list.root(), key, "string").text() = colour.c_str();
    for (const std::string& flag : effect.flags)
        PropertyList::add(list.root(), flag, "true");
    outputs.write("particles/" + name + ".plist", list.text());
}

void bakeRecipes(const Source& source, const PictureIndex& pictures, Outputs& outputs) {
    // Belongs to one source, so "like" reaches only effects of the same file.
    Effects effects;
    for (const Statement& recipe : parseStatements(source)) {
        const bool isHit = recipe.keyword() == "hit";
        if (!isHit && recipe.keyword() != "effect")
            recipe.fail("expected \"effect\" or \"hit\"");
        const std::string& name = recipe.word(1);
        const Effect effect = readEffect(recipe, effects, pictures);
        // `emplace` leaves an existing entry alone and reports false. What is stored is the effect
        // as written, so one that is like a hit starts from the version for panel E.
        if (!effects.emplace(name, effect).second)
            recipe.fail("\"" + name + "\" is defined twice");

        if (isHit)
            for (const Panel& panel : panels)
                writeEmitter(name + panel.letter, turnedTowards(panel, effect), outputs);
        else
            writeEmitter(name, effect, outputs);
    }
}

} // namespace

void bakeParticles(Oven& oven, const PictureIndex& pictures) {
    // Textures are looked up in `pictures`, so its fingerprint counts along with the source's. The
    // job holds copies of both and does not depend on the loop's variable.
    for (const Source& source : oven.sources("", ".effect"))
        oven.add(source.path, Fingerprint(source, pictures.fingerprint()),
                 [source, pictures](Outputs& outputs) { bakeRecipes(source, pictures, outputs); });
}

} // namespace bake
