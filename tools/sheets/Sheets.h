#pragma once

#include <string>

namespace sheets {

// Each writes its sheets into a folder, whose path ends with a slash.

/// Every weapon ready and firing at each panel; the deaths and the dishonours.
void writePlayerSheets(const std::string& folder);
/// Every gunman and thief of each row, from entry to death.
void writeEnemySheets(const std::string& folder);
/// Every costume on the figure, alone and in whole outfits, and every icon on its store tile.
void writeWardrobeSheets(const std::string& folder);
/// Every button, waiting and shot; the logo, the reaction tags and the hourglass in motion.
void writeInterfaceSheets(const std::string& folder);

} // namespace sheets
