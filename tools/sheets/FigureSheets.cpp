/*
 * Poses the player and the enemies at chosen moments of their animations and writes them as
 * sheets. Each sheet function builds its own ContactSheet, adds freshly posed skeletons and saves
 * it under the folder, so the order of the loops is the order of the cells. Several column counts
 * equal the length of an inner loop, which gives each subject a row of its own. The enemy
 * functions share addEnemy and run once for each Row.
 */
#include "tests/support/engine/EngineHarness.h"
#include "tools/sheets/ContactSheet.h"
#include "tools/sheets/Posed.h"
#include "tools/sheets/Sheets.h"

namespace sheets {

using namespace engine;
using support::bakedSkeletonsAfter;

namespace {

Skeleton* player(const std::string& word, float scale, const Moment& moment) {
    return posed("stickman" + word, "s1.atlas", scale, moment);
}

void writeReadyPoses(const std::string& folder) {
    ContactSheet sheet({240, 320}, 7);
    // The skeleton is the Pistols one throughout; the word only picks the animation, which is
    // plain "ready" for Pistols and "ready" with the word added otherwise.
    for (const std::string& word : bakedSkeletonsAfter("stickman"))
        sheet.add(player("Pistols", 0.29f, {word == "Pistols" ? "ready" : "ready" + word, 1}),
                  word);
    sheet.add(player("Pistols", 0.29f, {"ready", 2.6f}), "flourish");
    sheet.add(player("Pistols", 0.29f, {"readyFreeGift", 0.3f}), "free gift");
    sheet.save(folder + "player-ready.png");
}

void writeShots(const std::string& folder) {
    const std::vector<Moment> shots{{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}, {"E", 0.1f}};
    ContactSheet sheet({250, 180}, static_cast<int>(shots.size()));
    for (const std::string& word : bakedSkeletonsAfter("stickman"))
        for (const auto& [panel, seconds] : shots) {
            // Words that end in Pistols use the bare panel letter; a word Xmas would give "AXmas"
            // for panel A.
            const std::string name = word.ends_with("Pistols") ? panel : panel + word;
            sheet.add(player(word, 0.15f, {name, seconds}), word + ' ' + panel);
        }
    sheet.save(folder + "player-shots.png");
}

void writeDoubleShots(const std::string& folder) {
    ContactSheet sheet({320, 260}, 5);
    // Takes each pair of different panels once: A with B to F, then B with C to F, down to E with
    // F. That makes 5 + 4 + 3 + 2 + 1 = 15 pairs, three full rows of five. The inner braces build
    // a two-letter name such as "AB".
    for (char first = 'A'; first < 'F'; ++first)
        for (auto second = static_cast<char>(first + 1); second <= 'F'; ++second)
            sheet.add(player("Pistols", 0.22f, {{first, second}}), std::string{first, second});
    sheet.save(folder + "player-double-shots.png");
}

void writeEndings(const std::string& folder) {
    const std::vector<float> times{0, 0.15f, 0.3f, 0.55f, 0.8f, 2};
    ContactSheet sheet({280, 200}, static_cast<int>(times.size()));
    for (const char* name : {"shotA", "shotB", "shotC", "shotD", "shotE", "shotF", "dishonor1",
                             "dishonor2", "dishonor3"})
        for (const float seconds : times)
            sheet.add(player("Pistols", 0.15f, {name, seconds}), name, {0.5f, 0.42f});
    sheet.save(folder + "player-endings.png");
}

struct Row {
    std::string name;
    Vec2 root; ///< On the edge of a cell, as it is on the edge of the screen.
};

constexpr float enemyScale = 0.19f;
constexpr Size enemyCell{215, 170};

// Joins the row, the kind and the word into the skeleton's name, such as "topEnemyPistols". Skin 0
// keeps the skin that the skeleton came with.
void addEnemy(ContactSheet& sheet, const Row& row, const std::string& kind, const std::string& word,
              const Moment& moment, int skin = 0) {
    Skeleton* enemy = posed(row.name + kind + word, "s3.atlas", enemyScale, moment);
    if (skin > 0)
        enemy->setSkin(std::to_string(skin));
    sheet.add(enemy, word + ' ' + moment.animation, row.root);
}

void writeGunmen(const std::string& folder, const Row& row) {
    const std::vector<Moment> life{{"entry", 0.5f}, {"aim", 0.5f}, {"fire"}};
    ContactSheet sheet(enemyCell, 8);
    for (const std::string& word : bakedSkeletonsAfter(row.name + "Enemy")) {
        // The ShotgunHalloween gunman shows skins 1, 2 and 3 in its entry, aim and fire cells; its
        // fourth cell leaves the skin alone. Four cells a word put two words in each row of eight.
        int skin = 0;
        for (const Moment& moment : life)
            addEnemy(sheet, row, "Enemy", word, moment, word == "ShotgunHalloween" ? ++skin : 0);
        addEnemy(sheet, row, "Enemy", word, {word == "Xmas" ? "shot4" : "shotAim1", 0.12f});
    }
    sheet.save(folder + "enemies-" + row.name + ".png");
}

void writeAntics(const std::string& folder, const Row& row) {
    // Six columns fit the lists below: six celebrations and six shots at each of two times, then
    // six thief moments for each suffix, make six full rows.
    ContactSheet sheet(enemyCell, 6);
    for (const float seconds : {0.f, 0.2f}) {
        for (const char* number : {"1", "2", "3", "4", "5", "6"})
            addEnemy(sheet, row, "Enemy", "Pistols",
                     {std::string("celebration") + number, seconds});
        for (const char* name :
             {"shotEntry1", "shotEntry2", "shotEntry3", "shotAim1", "shotAim2", "shotAim3"})
            addEnemy(sheet, row, "Enemy", "Pistols", {name, seconds});
    }
    for (const std::string suffix : {"", "Xmas"}) {
        const std::string death = "shotCoin" + suffix;
        for (const Moment& moment : std::vector<Moment>{{"entry"},
                                                        {"idle", 0.4f},
                                                        {"exit", 0.1f},
                                                        {death, 0.1f},
                                                        {death, 0.4f},
                                                        {death, 0.55f}})
            addEnemy(sheet, row, "Thief", suffix.empty() ? "Pistols" : suffix, moment);
    }
    sheet.save(folder + "enemies-" + row.name + "-antics.png");
}

} // namespace

void writePlayerSheets(const std::string& folder) {
    writeReadyPoses(folder);
    writeShots(folder);
    writeDoubleShots(folder);
    writeEndings(folder);
}

void writeEnemySheets(const std::string& folder) {
    // Naming Row in the first element lets the list's type be deduced, so the others can be bare
    // braces.
    for (const Row& row :
         {Row{"top", {0.06f, 0.99f}}, {"side", {0, 0.5f}}, {"bottom", {0.1f, 0}}}) {
        writeGunmen(folder, row);
        writeAntics(folder, row);
    }
}

} // namespace sheets
