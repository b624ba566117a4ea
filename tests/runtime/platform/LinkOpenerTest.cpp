/*
 * Checks which links an opener accepts and how an accepted one reaches the outside program. The
 * rules are tried on RecordingLinkOpener, which launches nothing and lists what it opened;
 * SpawnLinkOpener is then run against a throwaway script that writes down its arguments.
 * CapturedDebugOutput shows that refusals and failed starts are logged.
 */
#include "runtime/platform/LinkOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "TempFolder.h"
#include "runtime/platform/DebugOutput.h"

namespace {

TEST(LinkOpener, OpensOnlyPlainWebLinks) {
  // Pads the link to the length limit: the prefix has 18 characters, so 2030 more make 2048, and
  // one further x must be refused.
  const std::string longPath(2048 - std::string("https://a.example/").size(), 'x');
  struct Case {
    std::string url;
    bool opens;
  };
  const Case cases[] = {
      {"https://www.example.com/games?platform=Android&x=1#top", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/Page", true},
      {"https://a.example/" + longPath, true},  // exactly 2048
      {"https://a.example/" + longPath + "x", false},
      {"https://shop.example/%20spaced%0A", true},  // escapes are only text
      {"https://ex ample.com", false},
      {"https://example.com/\tx", false},
      {"https://example.com/\nx", false},
      {"https://example.com/\x7f", false},
      {"https://example.com/\xc2\x85", false},  // NEL, a control character
      {"https://example.com/caf\xc3\xa9", true},
      {"", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"http:example.com", false},
      {"//example.com", false},
      {"example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"-https://example.com", false},
      {" https://example.com", false},
  };
  // A new opener and log for each case, so that neither an opened link nor a logged refusal
  // carries over.
  for (const auto& c : cases) {
    rt::RecordingLinkOpener opener;
    rt::CapturedDebugOutput log;
    EXPECT_EQ(opener.open(c.url), c.opens) << c.url;
    EXPECT_EQ(opener.opened().size(), c.opens ? 1u : 0u) << c.url;
    EXPECT_EQ(log.contains("refused"), !c.opens) << c.url;
  }
}

TEST(LinkOpener, RecordingFakeCanFailToLaunch) {
  rt::RecordingLinkOpener opener;
  opener.failLaunches(true);
  EXPECT_FALSE(opener.open("https://example.com"));
  EXPECT_TRUE(opener.opened().empty());
}

TEST(SpawnLinkOpener, HandsTheLinkOverAsOneArgumentWithoutAShell) {
  TempFolder dir;
  const auto script = dir.path() / "fake-opener";
  const auto out = dir.path() / "args";
  {
    // The inner scope closes the script before it is run; Linux refuses to execute a file that is
    // still open for writing.
    std::ofstream s(script);
    s << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << out.string() << "'\n";
  }
  ::chmod(script.c_str(), 0700);
  rt::SpawnLinkOpener opener(script.string());
  const std::string link = "https://example.com/a;touch$(echo,pwned)`id`&b='c'|d";
  ASSERT_TRUE(opener.open(link));
  // Waits up to about five seconds for the child to be reaped, since the output is complete only
  // once the script has ended.
  for (int i = 0; i < 500 && opener.reapFinished() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  std::stringstream got;
  got << in.rdbuf();
  // The script prints its argument count and then each argument, each followed by a bar. A leading
  // 1 with the link unchanged proves that nothing split or expanded it.
  EXPECT_EQ(got.str(), "1|" + link + "|");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
}

TEST(SpawnLinkOpener, MissingProgramIsAFailureNotACrash) {
  rt::CapturedDebugOutput log;
  rt::SpawnLinkOpener opener("/nonexistent/tolvenna-opener");
  EXPECT_FALSE(opener.open("https://example.com"));
  EXPECT_TRUE(log.contains("could not start"));
}

}  // namespace
