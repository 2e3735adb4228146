#include "tools/bake/Bake.h"

#include "tools/bake/fonts/Fonts.h"
#include "tools/bake/pictures/Pictures.h"
#include "tools/bake/rigs/Rigs.h"

namespace bake {

int bakeAll(const Folders& folders) {
    Oven oven(folders);

    oven.beginStage("pictures");
    const PictureIndex pictures = bakePictures(oven);

    oven.beginStage("rigs");
    bakeRigs(oven, pictures);

    oven.beginStage("fonts");
    bakeFonts(oven);

    return oven.finish();
}

} // namespace bake
