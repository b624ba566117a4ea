/*
 * Checks readStoredValue against real files, in a temporary folder that each test makes for
 * itself. One test writes through a store and follows a value through set, flush and set again;
 * the other puts files in the folder by hand and asks for what must be refused. A refused read
 * comes back empty and leaves its reason in `why`, of which a phrase is matched.
 */
#include "runtime/window/StoredValue.h"

#include <gtest/gtest.h>

#include <fstream>

#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/FileStoreProvider.h"
#include "runtime/platform/TempFolder.h"

namespace rt {
namespace {

// What a script checks is what the file keeps: a value only set, never
// flushed, is not stored yet.
TEST(StoredValue, FileStoresAreReadFromTheirFilesAsTheLastFlushLeftThem) {
  TempFolder dir;
  FileStoreProvider stores(dir.path());
  std::string why;
  LocalStore& slot = stores.open("slot_1");
  slot.set("day", 1);
  EXPECT_FALSE(readStoredValue(stores, "slot_1", "day", &why));
  EXPECT_NE(why.find("has not been written"), std::string::npos) << why;
  ASSERT_TRUE(slot.flush().ok);
  // Left unflushed on purpose: the file still holds 1, so reading 2 below would mean the value
  // came from memory.
  slot.set("day", 2);
  auto day = readStoredValue(stores, "slot_1", "day", &why);
  ASSERT_TRUE(day) << why;
  EXPECT_EQ(day->asNumber(), 1);
  EXPECT_FALSE(readStoredValue(stores, "slot_1", "rank", &why));
  EXPECT_NE(why.find("keeps no \"rank\""), std::string::npos) << why;
}

TEST(StoredValue, AScriptsWordsAreNoPathAndABrokenFileIsLeftAlone) {
  TempFolder dir;
  FileStoreProvider stores(dir.path());
  std::ofstream(dir.path() / "outside.json") << "{\"day\": 9}";
  std::string why;
  for (const char* name : {"../outside", "a/b", ""}) {
    EXPECT_FALSE(readStoredValue(stores, name, "day", &why)) << name;
    EXPECT_NE(why.find("no store name"), std::string::npos) << name << ": " << why;
  }
  std::ofstream(dir.path() / "broken.json") << "{\"day\": ";
  EXPECT_FALSE(readStoredValue(stores, "broken", "day", &why));
  EXPECT_NE(why.find("cannot be read"), std::string::npos) << why;
  // Reading is not opening: nothing is set aside or rewritten.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "broken.json"));
  // Just outside.json and broken.json, both written above; a file made for a refused name would
  // raise the count.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2);
}

}  // namespace
}  // namespace rt
