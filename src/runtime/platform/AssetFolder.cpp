/*
 * Picks the asset folder anew from the environment at each call; an empty variable counts as
 * unset.
 */
#include "runtime/platform/AssetFolder.h"

#include <cstdlib>

#ifndef TOLVENNA_DEFAULT_ASSET_DIR
#define TOLVENNA_DEFAULT_ASSET_DIR "assets"
#endif

namespace rt {

std::filesystem::path assetFolder() {
  const char* dir = std::getenv("TOLVENNA_ASSETS");
  return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(TOLVENNA_DEFAULT_ASSET_DIR);
}

}  // namespace rt
