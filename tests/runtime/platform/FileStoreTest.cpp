#include "runtime/platform/FileStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "runtime/platform/DataFolder.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/FileStoreProvider.h"

namespace {

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileStore, EveryValueTypeSurvivesARoundTripThroughItsFile) {
  TempFolder dir;
  const rt::StoreValue::List rows = {rt::StoreValue::List{"furni_jukebox", 2, 1}, rt::StoreValue::List{}};
  {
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
  store.set("playername", std::string("Bo\xff"));
  ASSERT_TRUE(store.flush().ok);
  EXPECT_EQ(rt::FileStore(dir.path() / "slot.json").getText("playername"), "Bo\xef\xbf\xbd");
}

TEST(FileStore, ClearedStoreFlushesEmpty) {
  TempFolder dir;
  rt::FileStoreProvider stores(dir.path());
  rt::LocalStore& s = stores.open("slot");
  s.set("rank", 2);
  ASSERT_TRUE(s.flush().ok);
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
  writeFile(dir.path() / "blocker", "a file where the folder should be");
  rt::FileStore store(dir.path() / "blocker" / "slot.json");
  store.set("rank", 1);
  rt::FlushResult result = store.flush();
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("blocker"), std::string::npos);
}

TEST(FileStore, UnusableFilesAreSetAsideAndReadAsEmpty) {
  for (const std::string contents : {"{\"rank\": 3", "[1, 2, 3]", "", "\x89PNG garbage"}) {
    TempFolder dir;
    writeFile(dir.path() / "slot.json", contents);
    rt::CapturedDebugOutput log;
    rt::FileStore store(dir.path() / "slot.json");
    EXPECT_FALSE(store.has("rank"));
    EXPECT_TRUE(log.contains("set aside")) << contents;
    auto names = folderEntries(dir.path());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("slot.json.corrupt-", 0), 0u);
    EXPECT_EQ(readFile(dir.path() / names[0]), contents);  // kept as it was

    store.set("rank", 1);
    ASSERT_TRUE(store.flush().ok);
    EXPECT_EQ(folderEntries(dir.path()).size(), 2u);  // the corrupt copy is not overwritten
  }
}

TEST(FileStore, ValuesOfAnUnknownShapeAreDroppedOneByOne) {
  TempFolder dir;
  writeFile(dir.path() / "slot.json", R"({"rank": 2, "odd": {"a": 1}, "list": [1, {"b": 2}]})");
  rt::CapturedDebugOutput log;
  rt::FileStore store(dir.path() / "slot.json");
  EXPECT_EQ(store.getNumber("rank"), 2.0);
  EXPECT_FALSE(store.has("odd"));
  EXPECT_FALSE(store.has("list"));
  EXPECT_TRUE(log.contains("odd, list") || log.contains("list, odd"));
}

TEST(FileStoreProvider, NamesNeverBecomePaths) {
  TempFolder dir;
  rt::FileStoreProvider stores(dir.path() / "data");
  for (const std::string name : {"../escape", "a/b", "", ".", "..", "slot 1", "QualitySetting\n", "x.json"}) {
    rt::CapturedDebugOutput log;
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
  EXPECT_EQ(&stores.open("QualitySetting"), &stores.open("QualitySetting"));
}

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"TOLVENNA_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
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
  EXPECT_EQ(rt::dataFolder(), "/portable");
  unsetenv("TOLVENNA_DATA_DIR");
  EXPECT_EQ(rt::dataFolder(), "/xdg/tolvenna");
  setenv("XDG_DATA_HOME", "relative", 1);  // invalid by the XDG rules
  EXPECT_EQ(rt::dataFolder(), "/home/cook/.local/share/tolvenna");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(rt::dataFolder(), "/home/cook/.local/share/tolvenna");
}

}  // namespace
