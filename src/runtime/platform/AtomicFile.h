#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace rt {

// Called once the temporary file is written and synced, before it replaces
// the old one; returning false stands for a crash or failure at that point
// (tests use it to prove the old file survives).
using BeforeReplaceHook = std::function<bool(const std::filesystem::path& temporary)>;

// Replaces `target` with `contents` so that a reader sees either the old
// file or the new one, never a mixture: write a temporary file in the same
// folder, fsync it, rename it over the target, fsync the folder. Empty on
// success, else why it failed; on failure the old file is untouched and the
// temporary file removed.
std::string writeFileAtomically(const std::filesystem::path& target, std::string_view contents,
                                const BeforeReplaceHook& beforeReplace = {});

}  // namespace rt
