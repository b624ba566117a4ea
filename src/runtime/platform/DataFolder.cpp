#include "runtime/platform/DataFolder.h"

#include <cstdlib>

namespace rt {
namespace {

const char* nonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

std::filesystem::path dataFolder() {
  if (const char* dir = nonEmptyEnv("TOLVENNA_DATA_DIR")) return dir;
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = nonEmptyEnv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return std::filesystem::path(xdg) / "tolvenna";
  if (const char* home = nonEmptyEnv("HOME")) return std::filesystem::path(home) / ".local" / "share" / "tolvenna";
  return {};
}

}  // namespace rt
