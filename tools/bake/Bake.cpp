#include "tools/bake/Bake.h"

#include "tools/bake/pictures/Pictures.h"

namespace bake {

int bakeAll(const Folders& folders) {
    Oven oven(folders);

    oven.beginStage("pictures");
    const PictureIndex pictures = bakePictures(oven);

    return oven.finish();
}

} // namespace bake
