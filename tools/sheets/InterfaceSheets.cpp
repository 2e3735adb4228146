/*
 * Writes the buttons and the interface animations as sheets. Buttons are split between two sheets,
 * filled in one pass over the button names, with the shot ones on a dark ground. Motions are
 * strips that show one animation at rising times.
 */
#include "engine/skeleton/SkeletonData.h"
#include "tests/support/engine/EngineHarness.h"
#include "tools/sheets/ContactSheet.h"
#include "tools/sheets/Posed.h"
#include "tools/sheets/Sheets.h"

namespace sheets {

using namespace engine;

namespace {

constexpr Color night{24, 26, 42};

void writeButtons(const std::string& folder) {
    constexpr float scale = 0.36f;
    ContactSheet waiting({190, 190}, 9);
    ContactSheet shot({190, 190}, 9, night);
    for (const std::string& name : support::bakedButtons()) {
        // Loaded here only to learn which animations the button has; each cell poses a skeleton of
        // its own. A button whose data does not load is left out of both sheets.
        const SkeletonDataPtr data = loadSkeletonData(name + ".json", "s3.atlas", scale);
        if (!data)
            continue;
        for (const Animation& animation : data->animations) {
            if (animation.name == "shot")
                shot.add(posed(name, "s3.atlas", scale, {"shot", 0.07f}), name);
            else
                waiting.add(posed(name, "s3.atlas", scale, {animation.name}), animation.name);
        }
    }
    waiting.save(folder + "buttons.png");
    shot.save(folder + "buttons-shot.png");
}

void writeMotions(const std::string& folder) {
    // Each list of times below has six entries, so every strip fills one row.
    ContactSheet sheet({300, 170}, 6, night);
    for (const float seconds : {0.f, 1.f, 1.4f, 1.56f, 1.7f, 1.9f})
        sheet.add(posed("logo", "s1.atlas", 0.19f, {"animation", seconds}), "logo");
    for (const char* rating : {"perfect", "great", "good", "ok"})
        for (const float seconds : {0.f, 0.06f, 0.15f, 0.4f, 0.55f, 0.62f})
            sheet.add(posed("scoreTag", "s3.atlas", 0.36f, {rating, seconds}), rating);
    for (const float seconds : {0.f, 0.8f, 1.4f, 1.65f, 1.8f, 2.f})
        sheet.add(posed("hourglass", "s3.atlas", 0.3f, {"hourglass", seconds}), "hourglass",
                  {0.5f, 0.15f});
    sheet.save(folder + "interface-motions.png");
}

} // namespace

void writeInterfaceSheets(const std::string& folder) {
    writeButtons(folder);
    writeMotions(folder);
}

} // namespace sheets
