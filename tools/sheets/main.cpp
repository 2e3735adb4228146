// Draws the assets side by side, for an artist to look over.

#include "engine/files/Files.h"
#include "tests/support/engine/EngineHarness.h"
#include "tools/sheets/Sheets.h"

#include <cstdio>
#include <filesystem>

// The try covers the whole body, the harness included. The exit status is 2 for a wrong call, 1
// after an exception or a warning, and 0 otherwise.
int main(int argumentCount, char** arguments) try {
    if (argumentCount != 2) {
        std::fputs("usage: contact_sheets FOLDER\n", stderr);
        return 2;
    }
    // The sheet writers append bare file names to this, hence the slash.
    const std::string folder = std::string(arguments[1]) + '/';
    std::filesystem::create_directories(folder);

    support::EngineHarness harness({.pictures = true});
    harness.startEmpty();
    harness.engine().files().setSearchPaths({"json", "common", "hd"});

    for (const auto write : {sheets::writePlayerSheets, sheets::writeEnemySheets,
                             sheets::writeWardrobeSheets, sheets::writeInterfaceSheets})
        write(folder);

    // A warning fails the run even though the sheets are already written.
    const std::vector<std::string> warnings = harness.log().takeWarnings();
    for (const std::string& warning : warnings)
        std::fprintf(stderr, "%s\n", warning.c_str());
    return warnings.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
