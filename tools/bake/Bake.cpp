#include "tools/bake/Bake.h"

#include "tools/bake/fonts/Fonts.h"
#include "tools/bake/particles/Particles.h"
#include "tools/bake/pictures/Pictures.h"
#include "tools/bake/rigs/Rigs.h"
#include "tools/bake/sound/Sounds.h"

namespace bake {

int bakeAll(const Folders& folders) {
    Oven oven(folders);

    oven.beginStage("pictures");
    const PictureIndex pictures = bakePictures(oven);

    oven.beginStage("rigs");
    bakeRigs(oven, pictures);

    oven.beginStage("fonts");
    bakeFonts(oven);

    oven.beginStage("particles");
    bakeParticles(oven, pictures);

    oven.beginStage("sound");
    bakeSounds(oven);

    return oven.finish();
}

} // namespace bake
