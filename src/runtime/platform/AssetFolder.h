#pragma once

#include <filesystem>

namespace rt {

// Where the game's symbol library, fonts and sound recipes live:
// TOLVENNA_ASSETS when set, else the folder the build was configured with.
std::filesystem::path assetFolder();

}  // namespace rt
