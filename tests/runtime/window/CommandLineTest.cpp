#include <gtest/gtest.h>

#include "runtime/window/AppOptions.h"
#include "runtime/window/InputScript.h"

namespace rt {
namespace {

TEST(AppOptions, ReadsTheHeadlessRun) {
  std::string error;
  auto o = AppOptions::parse({"--headless", "--frames", "60", "--screenshot", "out.png", "--size", "1920x1080",
                              "--script", "s.txt", "--data-dir", "/tmp/d"},
                             &error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 60);
  EXPECT_EQ(o->screenshot, "out.png");
  EXPECT_EQ(o->width, 1920);
  EXPECT_EQ(o->height, 1080);
  EXPECT_EQ(o->script, "s.txt");
  EXPECT_EQ(o->dataDir, "/tmp/d");
}

TEST(AppOptions, RejectsBadValuesWithAReason) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "-1"}, {"--frames", "ten"}, {"--size", "1920"}, {"--size", "0x10"},
      {"--size", "10x10x"}, {"--screenshot"}, {"--bogus"},
  };
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(AppOptions::parse(args, &error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(InputScript, ReadsEveryStep) {
  std::string error;
  auto s = InputScript::parse(
      "# a comment\n"
      "wait 3\n"
      "press 10 20\nmove 11.5 21\nrelease 12 22\nclick 1 2\n"
      "click-on menu.playButton   # trailing comment\n"
      "drag ticket 300 20\n"
      "wait-for title_txt\nwait-for hud.clock 45\n"
      "screenshot shot.png\n\n   \nquit\n",
      &error);
  ASSERT_TRUE(s) << error;
  const auto& st = s->steps();
  ASSERT_EQ(st.size(), 11u);
  using K = ScriptStep::Kind;
  EXPECT_EQ(st[0].kind, K::Wait);
  EXPECT_EQ(st[0].ticks, 3);
  EXPECT_EQ(st[2].kind, K::Move);
  EXPECT_DOUBLE_EQ(st[2].x, 11.5);
  EXPECT_EQ(st[5].kind, K::ClickOn);
  EXPECT_EQ(st[5].path, "menu.playButton");
  EXPECT_EQ(st[5].text, "click-on menu.playButton");
  EXPECT_EQ(st[6].kind, K::Drag);
  EXPECT_DOUBLE_EQ(st[6].x, 300);
  EXPECT_EQ(st[7].ticks, InputScript::kDefaultWaitForTicks);
  EXPECT_EQ(st[8].ticks, 45);
  EXPECT_EQ(st[9].path, "shot.png");
  EXPECT_EQ(st[10].kind, K::Quit);
  EXPECT_EQ(st[10].line, 14);
}

TEST(InputScript, ABadLineIsNamedWithItsNumber) {
  const std::pair<const char*, const char*> bad[] = {
      {"wait\n", "line 1"},           {"wait 2\nclick 1\n", "line 2"}, {"jump 1 2\n", "unknown step \"jump\""},
      {"wait -3\n", "line 1"},        {"drag x 1\n", "drag needs"},    {"wait-for a b\n", "wait-for needs"},
      {"press 1 nan\n", "press needs"}, {"quit now\n", "quit takes"},
  };
  for (const auto& [text, fragment] : bad) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(text, &error)) << text;
    EXPECT_NE(error.find(fragment), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(InputScript::load("/nonexistent/script.txt", &error));
  EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

}  // namespace
}  // namespace rt
