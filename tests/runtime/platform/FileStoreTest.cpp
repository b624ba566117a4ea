/*
 * Tests a store kept as one JSON file: what survives a round trip, what becomes of unusable files,
 * how a write replaces the old file, and what start-up clears away. Opening a FileStore reads its
 * file at once, set changes memory only, and flush writes a temporary file beside the target
 * before putting it in place, with a hook between the two steps. Tests look at values, folder
 * entries and captured messages; a capture has to exist before the store whose loading it watches.
 * The last tests cover store names and the choice of the data folder.
 */
#include "runtime/platform/FileStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "TempFolder.h"
#include "runtime/platform/DataFolder.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/FileStoreProvider.h"
#include "runtime/platform/StoreJson.h"

namespace {

// A file that cannot be opened reads as an empty string rather than an error, so a comparison with
// non-empty text fails where it is missing.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary: it closes at the end of the statement, so the whole text is in the
// file before the next line of a test reads it.
void writeFile(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

// Directory order is unspecified, hence the sort. It also puts slot.json ahead of
// slot.json.replaced-..., which lets tests take the copy from index 1.
std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// `depth` lists inside one another around `inner`.
std::string nestedLists(int depth, const std::string& inner = "") {
  return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

// A process number that no process has: a child's, once it has been reaped.
pid_t deadProcess() {
  // Until waitpid collects it, the ended child still holds its number and would count as existing.
  // _exit leaves without running the test program's own exit handlers in the child.
  pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

// Runs `check` in a child process that lacks root's power over permissions
// (the tests may run as root), and tells whether it held there.
bool holdsWithoutPrivilege(const std::function<bool()>& check) {
  // The child's EXPECT failures would not reach the parent, so the verdict travels as the exit
  // status: 0 held, 1 did not, 2 could not drop root. A child killed by a signal counts as not
  // held.
  pid_t pid = fork();
  if (pid == 0) {
    // The group goes first, since a process that has given up root may no longer change it.
    // Without root to begin with, nothing is changed.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileStore, EveryValueTypeSurvivesARoundTripThroughItsFile) {
  TempFolder dir;
  const rt::StoreValue::List rows = {rt::StoreValue::List{"furni_jukebox", 2, 1}, rt::StoreValue::List{}};
  {
    // The folder does not exist yet; the flush has to make it. The block ends this provider before
    // the second one reads, so the values below come from the file.
    rt::FileStoreProvider stores(dir.path() / "nested");
    rt::LocalStore& s = stores.open("zirarovezeva_1");
    s.set("rank", 3);
    s.set("tips", 9007199254740991.0);  // the largest exact whole double
    s.set("half", 0.1);
    s.set("neg", -250);
    s.set("name", "Zoë \"the\" cook\n");
    s.set("empty", "");
    s.set("yes", true);
    s.set("no", false);
    s.set("nothing", nullptr);
    s.set("inventory", rows);
    ASSERT_TRUE(s.flush().ok);
  }
  std::string text = readFile(dir.path() / "nested" / "zirarovezeva_1.json");
  // The comma directly after 3 rules out 3.0.
  EXPECT_NE(text.find("\"rank\": 3,"), std::string::npos) << text;  // whole numbers as integers
  EXPECT_NE(text.find("9007199254740991"), std::string::npos);

  rt::FileStoreProvider again(dir.path() / "nested");
  const rt::LocalStore& s = again.open("zirarovezeva_1");
  EXPECT_EQ(s.getNumber("rank"), 3.0);
  EXPECT_EQ(s.getNumber("tips"), 9007199254740991.0);
  EXPECT_EQ(s.getNumber("half"), 0.1);
  EXPECT_EQ(s.getNumber("neg"), -250.0);
  EXPECT_EQ(s.getText("name"), "Zoë \"the\" cook\n");
  EXPECT_EQ(s.getText("empty"), "");
  EXPECT_EQ(s.getBool("yes"), true);
  EXPECT_EQ(s.getBool("no"), false);
  EXPECT_TRUE(s.has("nothing"));
  EXPECT_FALSE(s.isTruthy("nothing"));
  ASSERT_NE(s.getList("inventory"), nullptr);
  EXPECT_EQ(*s.getList("inventory"), rows);
  EXPECT_FALSE(s.getNumber("name"));  // mistyped reads as absent
  EXPECT_FALSE(s.has("missing"));
}

TEST(FileStore, TextThatIsNotUtf8IsMendedNotFatal) {
  TempFolder dir;
  rt::FileStore store(dir.path() / "slot.json");
  // The byte 0xff occurs in no UTF-8 text. The flush must still succeed, and the value reads back
  // with U+FFFD in its place, the bytes ef bf bd.
  store.set("playername", std::string("Bo\xff"));
  ASSERT_TRUE(store.flush().ok);
  EXPECT_EQ(rt::FileStore(dir.path() / "slot.json").getText("playername"), "Bo\xef\xbf\xbd");
}

TEST(FileStore, BytesThatAreNotUtf8ReadAsReplacementCharacters) {
  const std::string fffd = "\xef\xbf\xbd";
  struct Case {
    std::string stored, read;
  };
  // The number of replacement characters is part of the check. A valid beginning that breaks off
  // gives one for the whole piece, so e2 82 becomes one; bytes that cannot form a sequence give
  // one each, so c0 af becomes two and ed a0 80 three.
  const Case cases[] = {
      {"Bo\xff", "Bo" + fffd},
      {"\xe2\x82x", fffd + "x"},                // a sequence cut short
      {"\xc0\xaf", fffd + fffd},                // an overlong slash
      {"\xed\xa0\x80!", fffd + fffd + fffd + "!"},  // a surrogate
      {"\xf4\x90\x80\x80", fffd + fffd + fffd + fffd},  // past U+10FFFF
      {"Zo\xc3\xab \xf0\x9f\x8d\x94", "Zo\xc3\xab \xf0\x9f\x8d\x94"},  // valid text is kept
  };
  for (const Case& c : cases) {
    TempFolder dir;
    writeFile(dir.path() / "slot.json", "{\"rank\": 2, \"name\": \"" + c.stored + "\", \"rows\": [[\"" + c.stored + "\", 1]]}");
    rt::FileStore store(dir.path() / "slot.json");
    EXPECT_EQ(store.getNumber("rank"), 2.0) << c.stored;
    EXPECT_EQ(store.getText("name"), c.read) << c.stored;
    ASSERT_NE(store.getList("rows"), nullptr);
    EXPECT_EQ(store.getList("rows")->front(), (rt::StoreValue::List{c.read, 1}));
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"slot.json"});  // nothing set aside
  }
}

TEST(FileStore, ClearedStoreFlushesEmpty) {
  TempFolder dir;
  rt::FileStoreProvider stores(dir.path());
  rt::LocalStore& s = stores.open("slot");
  s.set("rank", 2);
  ASSERT_TRUE(s.flush().ok);
  // Clearing empties only memory; the second flush is what takes rank out of the file.
  s.clear();
  ASSERT_TRUE(s.flush().ok);
  rt::FileStoreProvider again(dir.path());
  EXPECT_FALSE(again.open("slot").has("rank"));
}

TEST(FileStore, FailureBeforeReplacingLeavesTheOldFileWhole) {
  TempFolder dir;
  rt::FileStore store(dir.path() / "slot.json");
  store.set("rank", 4);
  ASSERT_TRUE(store.flush().ok);
  const std::string before = readFile(dir.path() / "slot.json");

  std::string temporaryContents;
  // Called with the temporary file written but not yet in place; returning false makes the flush
  // fail at that point.
  store.setBeforeReplaceHook([&](const std::filesystem::path& temporary) {
    temporaryContents = readFile(temporary);
    return false;
  });
  store.set("rank", 5);
  rt::FlushResult result = store.flush();
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.message.empty());
  EXPECT_NE(temporaryContents.find("5"), std::string::npos);  // the new data had been written in full
  EXPECT_EQ(readFile(dir.path() / "slot.json"), before);
  EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"slot.json"});  // no temporary left behind
  EXPECT_EQ(store.getNumber("rank"), 5.0);                                     // memory keeps the new value

  store.setBeforeReplaceHook({});
  EXPECT_TRUE(store.flush().ok);
  EXPECT_EQ(rt::FileStore(dir.path() / "slot.json").getNumber("rank"), 5.0);
}

TEST(FileStore, FlushIntoAnUnwritableFolderReportsWhy) {
  TempFolder dir;
  // No folder can be made beneath a plain file, whoever asks, so this fails for root too, where
  // removed write permission would not.
  writeFile(dir.path() / "blocker", "a file where the folder should be");
  rt::FileStore store(dir.path() / "blocker" / "slot.json");
  store.set("rank", 1);
  rt::FlushResult result = store.flush();
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("blocker"), std::string::npos);
}

TEST(FileStore, UnusableFilesAreSetAsideAndReadAsEmpty) {
  const std::string tooDeep = nestedLists(rt::kMaxStoreDepth);  // inside the object: one level too many
  const std::string contentsList[] = {
      "{\"rank\": 3", "[1, 2, 3]", "", "\x89PNG garbage", "{\"rank\": 3} trailing", "\"rank\"",
      "{\"quality\": " + nestedLists(100000) + "}",  // some 200 KB that once overflowed the stack
      "{\"rank\": 3, \"day\": [1, " + tooDeep + "]}", "{\"odd\": " + std::string(100000, '{'),
      "{\"rank\": 1, \"pad\": \"" + std::string(rt::kMaxStoreBytes, 'x') + "\"}",
  };
  // The texts are cut short, not an object, empty, not JSON, followed by more text, nested too
  // deep or too large. Each must leave one renamed file and a store that starts empty.
  for (const std::string& contents : contentsList) {
    TempFolder dir;
    writeFile(dir.path() / "slot.json", contents);
    rt::CapturedDebugOutput log;
    rt::FileStore store(dir.path() / "slot.json");
    EXPECT_FALSE(store.has("rank"));
    EXPECT_TRUE(log.contains("set aside")) << contents.substr(0, 40);
    auto names = folderEntries(dir.path());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("slot.json.corrupt-", 0), 0u);
    EXPECT_TRUE(readFile(dir.path() / names[0]) == contents);  // kept as it was

    store.set("rank", 1);
    ASSERT_TRUE(store.flush().ok);
    EXPECT_EQ(folderEntries(dir.path()).size(), 2u);  // the corrupt copy is not overwritten
  }
}

TEST(FileStore, NestingUpToTheLimitReadsBack) {
  TempFolder dir;
  // Starts at one list and wraps until there are kMaxStoreDepth - 1; the file's outer object is
  // the last level allowed. With a limit of 4 this would be [[[1]]] inside the object.
  rt::StoreValue deepest = rt::StoreValue::List{1};
  for (int depth = 2; depth < rt::kMaxStoreDepth; ++depth) deepest = rt::StoreValue::List{deepest};
  {
    rt::FileStore store(dir.path() / "slot.json");
    store.set("deep", deepest);
    ASSERT_TRUE(store.flush().ok);
    store.set("deeper", rt::StoreValue::List{deepest});  // past what the reader takes: refused
    rt::FlushResult refused = store.flush();
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.message.find("deeper"), std::string::npos) << refused.message;
  }
  rt::FileStore again(dir.path() / "slot.json");
  ASSERT_TRUE(again.has("deep"));
  EXPECT_EQ(*again.get("deep"), deepest);
  EXPECT_FALSE(again.has("deeper"));
}

TEST(FileStore, UnreadableFilesAreLeftWhereTheyAreAndNeverWrittenOver) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> plant;
    const char* why;
  };
  // A plain open of a pipe for reading waits until someone writes, so a store that opened it that
  // way would hang here. The link points at its own name, which never resolves.
  const Case cases[] = {
      {"folder", [](const auto& p) { std::filesystem::create_directory(p); }, "not a plain file"},
      {"pipe", [](const auto& p) { mkfifo(p.c_str(), 0600); }, "not a plain file"},
      {"link loop", [](const auto& p) { std::filesystem::create_symlink(p.filename(), p); }, "symbolic links"},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    const auto file = dir.path() / "slot.json";
    c.plant(file);
    rt::CapturedDebugOutput log;
    rt::FileStore store(file);
    EXPECT_TRUE(log.contains("left where it is")) << c.name;
    EXPECT_TRUE(log.contains(c.why)) << c.name;
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"slot.json"}) << c.name;
    store.set("rank", 1);
    rt::FlushResult result = store.flush();
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_NE(result.message.find(c.why), std::string::npos) << result.message;
    EXPECT_FALSE(store.keepCopy().ok) << c.name;
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"slot.json"}) << c.name;
  }
}

TEST(FileStore, FileTheUserMayNotReadIsLeftAsItIs) {
  TempFolder dir;
  const auto file = dir.path() / "slot.json";
  writeFile(file, "{\"rank\": 7}");
  // The file gives no access while the folder is open to everyone, so the refusal can only come
  // from the file.
  std::filesystem::permissions(file, std::filesystem::perms::none);
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  // Root reads a file whatever its mode, so the store runs in the unprivileged child and the
  // lambda returns its checks as one bool.
  EXPECT_TRUE(holdsWithoutPrivilege([&] {
    rt::CapturedDebugOutput log;
    rt::FileStore store(file);
    const bool startedEmpty = !store.has("rank");
    store.set("rank", 1);
    const rt::FlushResult result = store.flush();
    return startedEmpty && !result.ok &&
           result.message.find("Permission denied") != std::string::npos && log.contains("left where it is");
  }));
  EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"slot.json"});
  // Gives the owner access again, so that the parent can read the text back even when it is not
  // root.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EXPECT_EQ(readFile(file), "{\"rank\": 7}");
}

TEST(FileStore, KeepCopyLeavesWhatTheStoreHeldBesideIt) {
  TempFolder dir;
  rt::FileStore store(dir.path() / "slot.json");
  EXPECT_TRUE(store.keepCopy().ok);  // nothing held, nothing kept
  EXPECT_TRUE(folderEntries(dir.path()).empty());
  store.set("score", 5000);
  ASSERT_TRUE(store.flush().ok);
  // Two copies in quick succession, likely with the same time in their names, still need a file
  // each.
  for (int copy = 0; copy < 2; ++copy) ASSERT_TRUE(store.keepCopy().ok);
  store.clear();
  store.set("rank", 1);
  ASSERT_TRUE(store.flush().ok);

  auto names = folderEntries(dir.path());
  ASSERT_EQ(names.size(), 3u);  // two copies under names of their own
  EXPECT_EQ(names[0], "slot.json");
  for (size_t i = 1; i < names.size(); ++i) {
    EXPECT_TRUE(startsWith(names[i], "slot.json.replaced-")) << names[i];
    rt::FileStore copy(dir.path() / names[i]);
    EXPECT_EQ(copy.getNumber("score"), 5000.0);
    EXPECT_FALSE(copy.has("rank"));
  }

  // A store that cannot keep its copy will not be written over either.
  writeFile(dir.path() / "blocker", "a file where the folder should be");
  rt::FileStore blocked(dir.path() / "blocker" / "slot.json");
  blocked.set("score", 1);
  rt::FlushResult kept = blocked.keepCopy();
  EXPECT_FALSE(kept.ok);
  EXPECT_NE(kept.message.find("blocker"), std::string::npos) << kept.message;
  // The failed copy blocks the flush, which repeats its message instead of writing.
  EXPECT_EQ(blocked.flush().message, kept.message);
}

TEST(FileStore, KeptCopyIsTheFileAsItStoodOnDisk) {
  struct Case {
    const char* name;
    std::string text;
  };
  // Reading any of these and writing it back would change it: the object and the odd key are
  // dropped, the bad bytes replaced, the spacing and 1.50e3 rewritten. Only a copy of the raw
  // bytes passes.
  const std::vector<Case> cases = {
      {"a list holding an object", "{\"rank\": 3, \"lobby\": [[\"chair\", 2, 1], {\"x\": 1}]}"},
      {"bytes that are not UTF-8", "{\"rank\": 3, \"playername\": \"Ann\xff\xfe\"}\n"},
      {"nothing but an odd key", "{\"lobby\": {\"x\": 1}}"},
      {"hand-written layout", "{ \"rank\" : 3 ,\n\n  \"score\":1.50e3 }"},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    const auto file = dir.path() / "slot.json";
    writeFile(file, c.text);
    rt::CapturedDebugOutput log;
    rt::FileStore store(file);
    ASSERT_TRUE(store.keepCopy().ok) << c.name;
    store.clear();
    store.set("rank", 1);
    ASSERT_TRUE(store.flush().ok) << c.name;
    const auto names = folderEntries(dir.path());
    ASSERT_EQ(names.size(), 2u) << c.name;
    EXPECT_EQ(readFile(dir.path() / names[1]), c.text) << c.name;
  }

  // After a write the copy is what was written, not what was first read.
  TempFolder dir;
  writeFile(dir.path() / "slot.json", "{\"score\": 1}");
  rt::FileStore store(dir.path() / "slot.json");
  store.set("score", 2);
  ASSERT_TRUE(store.flush().ok);
  const std::string written = readFile(dir.path() / "slot.json");
  ASSERT_TRUE(store.keepCopy().ok);
  EXPECT_EQ(readFile(dir.path() / folderEntries(dir.path())[1]), written);
}

TEST(FileStore, KeptCopyAppearsWholeOrNotAtAll) {
  TempFolder dir;
  const auto file = dir.path() / "slot.json";
  writeFile(file, "{\"score\": 5000}");
  rt::FileStore store(file);
  std::vector<std::string> seen;
  std::string temporaryContents;
  // The hook serves keepCopy as well as flush. It sees two entries, the store's file and the copy
  // under a temporary name; the copy gets its own name only after the hook agrees.
  store.setBeforeReplaceHook([&](const std::filesystem::path& temporary) {
    seen = folderEntries(dir.path());
    temporaryContents = readFile(temporary);
    return false;  // the run dies before the copy has its name
  });
  rt::CapturedDebugOutput log;
  EXPECT_FALSE(store.keepCopy().ok);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(startsWith(seen[1], "slot.json.tmp-")) << seen[1];  // what a killed run leaves: start-up removes it
  EXPECT_EQ(temporaryContents, "{\"score\": 5000}");
  EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"slot.json"});
  store.setBeforeReplaceHook({});
  // With the hook gone nothing else stands in the way, so the failure below comes from the copy
  // that was never made.
  store.clear();
  EXPECT_FALSE(store.flush().ok);  // without its copy the slot is not written over
  EXPECT_EQ(readFile(file), "{\"score\": 5000}");
}

TEST(FileStoreProvider, StartUpRemovesCopiesThatKilledWritesLeftUnfinished) {
  struct Entry {
    std::string name, text;
    bool kept;
  };
  // What decides for a replaced- file is whether its text is complete: empty or broken off goes,
  // while {} stays because it is a whole object. Names that are not a store's and corrupt- files
  // stay even when empty.
  const std::vector<Entry> entries = {
      {"zirarovezeva_1.json", "{\"rank\": 2}", true},
      {"zirarovezeva_1.json.replaced-20240101T000000Z", "", false},
      {"zirarovezeva_1.json.replaced-20240101T000000Z-2", "{\n\t\"rank\": 2,\n\t\"sco", false},
      {"zirarovezeva_1.json.replaced-20240102T000000Z", "{\"rank\": 2}", true},
      {"zirarovezeva_2.json.replaced-20240101T000000Z", "{}", true},
      {"notes.txt.replaced-20240101T000000Z", "", true},  // not a store's
      {"zirarovezeva_1.json.corrupt-20240101T000000Z", "", true},
  };
  TempFolder dir;
  for (const Entry& e : entries) writeFile(dir.path() / e.name, e.text);
  // Nothing exists under the name it points to, so there is no text to judge, and the entry itself
  // has to stay.
  std::filesystem::create_symlink("elsewhere", dir.path() / "zirarovezeva_3.json.replaced-20240101T000000Z");
  rt::CapturedDebugOutput log;
  rt::FileStoreProvider stores(dir.path());
  std::vector<std::string> expected{"zirarovezeva_3.json.replaced-20240101T000000Z"};  // links are never followed
  for (const Entry& e : entries)
    if (e.kept) expected.push_back(e.name);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folderEntries(dir.path()), expected);
  EXPECT_TRUE(log.contains("Removed 2 unfinished copies of stores"));
}

TEST(FileStore, TemporaryFilesAreNeverReachedThroughALink) {
  TempFolder dir;
  const auto outside = dir.path() / "outside.txt";
  writeFile(outside, "not the game's");
  const auto planted = dir.path() / "planted";
  std::filesystem::create_symlink(outside, planted);
  // Creating fails with EEXIST when the name is held by a link, even one that leads to a plain
  // file. errno is read straight after, before another file call can change it.
  EXPECT_LT(rt::createNewFile(planted), 0);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_LT(rt::createNewFile(outside), 0);

  // The name the temporary file once had, planted as a link to an outside file.
  std::filesystem::create_directory(dir.path() / "data");
  const auto file = dir.path() / "data" / "slot.json";
  std::filesystem::path guessed = file;
  guessed += ".tmp-" + std::to_string(getpid());
  std::filesystem::create_symlink(outside, guessed);
  rt::FileStore store(file);
  std::vector<std::filesystem::path> temporaries;
  store.setBeforeReplaceHook([&](const std::filesystem::path& temporary) {
    temporaries.push_back(temporary);
    return true;
  });
  for (int i = 0; i < 2; ++i) {
    store.set("rank", i + 1);
    ASSERT_TRUE(store.flush().ok);
  }
  EXPECT_EQ(readFile(outside), "not the game's");
  EXPECT_EQ(rt::FileStore(file).getNumber("rank"), 2.0);
  ASSERT_EQ(temporaries.size(), 2u);
  EXPECT_NE(temporaries[0], temporaries[1]);  // not to be guessed from one write to the next
  for (const auto& t : temporaries) {
    EXPECT_EQ(t.parent_path(), file.parent_path());
    EXPECT_NE(t, guessed);
  }
}

TEST(FileStoreProvider, StartUpRemovesTemporaryFilesOfKilledWrites) {
  TempFolder dir;
  const std::string dead = std::to_string(deadProcess());
  // The parent process is alive for as long as this test runs, so age is all that tells its stale
  // file from its current one.
  const std::string living = std::to_string(getppid());
  const std::vector<std::string> stale = {
      "zirarovezeva_1.json.tmp-" + dead,                          // written before names were random
      "zirarovezeva_1.json.tmp-" + dead + "-0123456789abcdef",
      "QualitySetting.json.tmp-" + std::to_string(getpid()) + "-aa",  // this process has written nothing yet
      "zirarovezeva_2.json.tmp-" + living + "-bb",                // its writer lives, but long ago
  };
  const std::vector<std::string> kept = {
      "zirarovezeva_2.json.tmp-" + living + "-cc",  // a write of a running game, maybe
      "notes.txt.tmp-" + dead,                      // not a store's
      "a b.json.tmp-" + dead,                       // no store has that name
      "zirarovezeva_1.json.tmp-" + dead + "-XYZ",
      "zirarovezeva_1.json.corrupt-20240101T000000Z",
      "zirarovezeva_1.json",
  };
  for (const auto& name : stale) writeFile(dir.path() / name, "{}");
  for (const auto& name : kept) writeFile(dir.path() / name, "{}");
  // Set back after the writes, which would have renewed the time. Index 3 is the file of the
  // living process in stale, so the order of that list matters.
  std::filesystem::last_write_time(dir.path() / stale[3],
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  std::filesystem::create_directory(dir.path() / ("slot.json.tmp-" + dead));  // folders are never removed

  rt::CapturedDebugOutput log;
  rt::FileStoreProvider stores(dir.path());
  std::vector<std::string> expected = kept;
  expected.push_back("slot.json.tmp-" + dead);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folderEntries(dir.path()), expected);
  EXPECT_TRUE(log.contains("Removed 4 temporary store files"));
}

TEST(FileStore, ValuesOfAnUnknownShapeAreDroppedOneByOne) {
  TempFolder dir;
  writeFile(dir.path() / "slot.json", R"({"rank": 2, "odd": {"a": 1}, "list": [1, {"b": 2}]})");
  rt::CapturedDebugOutput log;
  rt::FileStore store(dir.path() / "slot.json");
  EXPECT_EQ(store.getNumber("rank"), 2.0);
  EXPECT_FALSE(store.has("odd"));
  ASSERT_NE(store.getList("list"), nullptr);  // only the object in it is lost
  // The object becomes null instead of vanishing, so the list keeps its length and its positions.
  EXPECT_EQ(*store.getList("list"), (rt::StoreValue::List{1, nullptr}));
  EXPECT_TRUE(log.contains("odd, list") || log.contains("list, odd"));

  // However long the names dropped, the line that tells of them is short.
  writeFile(dir.path() / "slot.json", "{\"" + std::string(100000, 'k') + "\": {}, \"rank\": 2}");
  log.clear();
  rt::FileStore longNames(dir.path() / "slot.json");
  EXPECT_EQ(longNames.getNumber("rank"), 2.0);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_LT(log.lines()[0].size(), 400u);
}

TEST(FileStoreProvider, NamesNeverBecomePaths) {
  TempFolder dir;
  rt::FileStoreProvider stores(dir.path() / "data");
  for (const std::string name : {"../escape", "a/b", "", ".", "..", "slot 1", "QualitySetting\n", "x.json"}) {
    rt::CapturedDebugOutput log;
    // A refused name still yields a store that takes values in memory; it is the flush that fails.
    rt::LocalStore& s = stores.open(name);
    s.set("k", 1);
    EXPECT_FALSE(s.flush().ok) << name;
    EXPECT_TRUE(log.contains("refused")) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "data"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "escape.json"));
  for (const std::string name : {"QualitySetting", "zirarovezeva_3", "a-b"}) EXPECT_TRUE(stores.open(name).flush().ok);
  EXPECT_EQ(folderEntries(dir.path() / "data"),
            (std::vector<std::string>{"QualitySetting.json", "a-b.json", "zirarovezeva_3.json"}));
  // The same name gives the same object, so two users of a store cannot overwrite each other from
  // separate copies in memory.
  EXPECT_EQ(&stores.open("QualitySetting"), &stores.open("QualitySetting"));
}

// The environment belongs to the whole process, so the three variables are saved before each test
// and put back after it, whether or not the checks held.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"TOLVENNA_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
      // An unset variable is saved as nullopt, apart from an empty one. The text is copied at once
      // because later setenv calls may overwrite what getenv returned.
      const char* v = getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DataFolderTest, OverrideThenXdgThenHome) {
  setenv("HOME", "/home/cook", 1);
  setenv("XDG_DATA_HOME", "/xdg", 1);
  setenv("TOLVENNA_DATA_DIR", "/portable", 1);
  // The override is used as it stands, while the XDG folder gets a subfolder of its own.
  EXPECT_EQ(rt::dataFolder(), "/portable");
  unsetenv("TOLVENNA_DATA_DIR");
  EXPECT_EQ(rt::dataFolder(), "/xdg/tolvenna");
  // A relative value counts as unset, which moves the choice on to HOME rather than to the current
  // folder.
  setenv("XDG_DATA_HOME", "relative", 1);  // invalid by the XDG rules
  EXPECT_EQ(rt::dataFolder(), "/home/cook/.local/share/tolvenna");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(rt::dataFolder(), "/home/cook/.local/share/tolvenna");
}

}  // namespace
