#pragma once

#include <filesystem>
#include <string>

#include "runtime/platform/Sound.h"

namespace rt {

// Writes a sound as a 16-bit mono WAV file, for listening to the recipes
// outside the game. Empty on success, else why it failed.
std::string writeWavFile(const Sound& sound, const std::filesystem::path& path);

}  // namespace rt
