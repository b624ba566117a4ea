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
// temporary file removed. The temporary file has a name no one can guess
// and is created only where nothing stands, never through a link.
std::string writeFileAtomically(const std::filesystem::path& target, std::string_view contents,
                                const BeforeReplaceHook& beforeReplace = {});

// Creates `path` for writing only when nothing (not even a dangling link)
// stands there; -1 with errno set otherwise. The file is private to the user.
int createNewFile(const std::filesystem::path& path);

// Writes `contents` to a new file beside `original`, named original +
// suffix, or with "-2", "-3", ... after it when that is taken, never over
// anything. The file appears under that name whole and synced: it is
// written as a temporary file of `original` (which removeStaleTemporaries
// treats as any other) and then renamed. `beforeRename` stands for a crash
// or failure before the rename, as in writeFileAtomically. The name it got,
// or empty with why in `failure`.
std::filesystem::path writeNewFileBeside(const std::filesystem::path& original, const std::string& suffix,
                                         std::string_view contents, std::string* failure,
                                         const BeforeReplaceHook& beforeRename = {});

// Removes what writeFileAtomically leaves in `folder` when its run is killed
// mid-write: temporary files of targets that `isOwnTarget` accepts (a file
// name), whose writer no longer runs or which are long past any write.
// Returns how many it removed.
int removeStaleTemporaries(const std::filesystem::path& folder,
                           const std::function<bool(const std::string& targetName)>& isOwnTarget);

}  // namespace rt
