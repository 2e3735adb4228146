/*
 * Gathers the statements of the ".sound" sources and gives the oven one job for each MP3. Recipes
 * are parsed and checked while the jobs are being added; synthesis, mastering and encoding wait
 * inside the jobs. Each job goes in with a fingerprint of the recipe and the voices it plays, and
 * carries its own copies of what it needs.
 */
#include "tools/bake/sound/Sounds.h"

#include "tools/bake/sound/Score.h"

#include <array>

namespace bake {
namespace {

/// How the takes of one sound differ, besides their noise.
struct Take {
    double tune, stretch;
};
// The first take has factors of 1, so a sound with a single take plays as its recipe says. The
// size of this array is also the upper limit for "takes".
constexpr std::array takes{Take{1, 1}, Take{1.08, 0.94}, Take{0.93, 1.06}, Take{1.16, 1.02}};

struct Mix {
    double loudness = -19;
    double reverb = 0.15;
    double room = 0.5; ///< seconds
};

Channels perform(const Voice& voice, const Mix& mix, std::size_t take) {
    Samples track;
    // Starts the takes 65,536 seeds apart, so that their layers do not share any: the first take
    // counts from 1, the second from 65,537.
    auto seed = static_cast<std::uint32_t>(take << 16);
    for (Layer layer : voice.layers) {
        layer.tune(takes[take].tune);
        layer.stretch(takes[take].stretch);
        synthesise(layer, ++seed, track);
    }
    mixInto(track, reverberation(track, mix.room, 0), mix.reverb);
    Channels channels{std::move(track)};
    master(channels, mix.loudness);
    trimSilence(channels);
    return channels;
}

void addSound(Oven& oven, const Statement& recipe, Voices& voices) {
    const Voice& voice = voices.named(recipe.word(1), recipe);
    Mix mix;
    double takeCount = 1;
    Settings settings(recipe, 2);
    settings.read("takes", takeCount, 1, takes.size());
    settings.read("loudness", mix.loudness, -60, -10);
    settings.read("reverb", mix.reverb);
    settings.read("room", mix.room, 0.05, 5);
    settings.finish();

    // The cast drops a fraction, so 2.5 gives two takes. Only a sound with several gets numbers in
    // its file names, from 1.
    for (std::size_t take = 0; take < static_cast<std::size_t>(takeCount); ++take) {
        const std::string number = takeCount > 1 ? std::to_string(take + 1) : "";
        const std::string file = "sfx/" + recipe.word(1) + number + ".mp3";
        // The capture copies the voice itself, not the reference, so the job does not depend on
        // `voices`, which ends with bakeSounds(). The fingerprint covers the settings read above
        // too, because this recipe is the definition that named() looked up.
        oven.add(file, voice.fingerprint, [=](Outputs& outputs) {
            outputs.write(file, encodeMp3(perform(voice, mix, take)));
        });
    }
}

void addMusic(Oven& oven, const Statement& recipe, Voices& voices) {
    const Score score(recipe, voices);
    const std::string file = "music/" + recipe.word(1) + ".mp3";
    oven.add(file, score.fingerprint(), [=](Outputs& outputs) {
        outputs.write(file, encodeMp3(score.perform(), score.isLoop()));
    });
}

} // namespace

void bakeSounds(Oven& oven) {
    // The list must be complete before Voices is made, which keeps pointers to its elements; a
    // later push_back could move them.
    std::vector<Statement> recipes;
    for (const Source& source : oven.sources("", ".sound"))
        for (Statement& recipe : parseStatements(source))
            recipes.push_back(std::move(recipe));

    Voices voices(recipes);
    for (const Statement& recipe : recipes) {
        // Building a voice here reports its mistakes even when no sound or score plays it.
        if (recipe.keyword() == "voice")
            voices.named(recipe.word(1), recipe);
        else if (recipe.keyword() == "sound")
            addSound(oven, recipe, voices);
        else if (recipe.keyword() == "loop" || recipe.keyword() == "jingle")
            addMusic(oven, recipe, voices);
        else
            recipe.fail("expected \"voice\", \"sound\", \"loop\" or \"jingle\"");
    }
}

} // namespace bake
