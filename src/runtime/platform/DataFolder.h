#pragma once

#include <filesystem>

namespace rt {

// Where the game keeps what it writes: TOLVENNA_DATA_DIR when set (tests,
// portable installs), else $XDG_DATA_HOME/tolvenna, else
// ~/.local/share/tolvenna. Empty when none of them can be worked out.
std::filesystem::path dataFolder();

}  // namespace rt
