/*
 * Checks how a run's text input becomes typed data: command-line words become options, and script
 * text becomes a list of steps. Both parsers give an empty result and write a reason into the
 * caller's string when they refuse their input, so the tests look at the result and then at the
 * wording. A script can come from text, a file or a stream read line by line, and the last test
 * covers the limits on size and line length that stop an endless one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "runtime/display/Event.h"
#include "runtime/window/AppOptions.h"
#include "runtime/window/InputScript.h"

namespace rt {
namespace {

TEST(AppOptions, ReadsTheHeadlessRun) {
  std::string error;
  auto o = AppOptions::parse({"--headless", "--frames", "60", "--screenshot", "out.png", "--size", "1920x1080",
                              "--script", "s.txt", "--data-dir", "/tmp/d", "--seed", "18446744073709551615",
                              "--stats", "st.json", "--trace", "--strict"},
                             &error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 60);
  EXPECT_EQ(o->screenshot, "out.png");
  EXPECT_EQ(o->width, 1920);
  EXPECT_EQ(o->height, 1080);
  EXPECT_EQ(o->script, "s.txt");
  EXPECT_EQ(o->dataDir, "/tmp/d");
  // This is 2^64 - 1, the largest unsigned 64-bit value, so the seed cannot pass through a signed
  // or floating type on its way; one more, 18446744073709551616, is refused in the next test.
  EXPECT_EQ(o->seed, 18446744073709551615ull);
  EXPECT_EQ(o->stats, "st.json");
  EXPECT_TRUE(o->trace);
  EXPECT_TRUE(o->strict);
  auto plain = AppOptions::parse({}, &error);
  ASSERT_TRUE(plain);
  // An absent seed is an empty optional, which tells it from a given seed of 0.
  EXPECT_FALSE(plain->seed.has_value());
  EXPECT_FALSE(plain->trace || plain->strict || plain->help);
}

TEST(AppOptions, RejectsBadValuesWithAReason) {
  // Each entry is one whole command line. They cover a missing value, a negative or non-numeric
  // one, a size with a part too few or too many, an unknown option and a seed one past 2^64 - 1.
  // Split at its first x, 0x10 is a width of 0.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "-1"}, {"--frames", "ten"}, {"--size", "1920"}, {"--size", "0x10"},
      {"--size", "10x10x"}, {"--screenshot"}, {"--bogus"}, {"--seed", "-3"}, {"--seed", "1e3"},
      {"--seed", "18446744073709551616"},
      // An option is never taken for the value of the one before it.
      {"--screenshot", "--headless"}, {"--script", "--trace"}, {"--stats", "-h"}, {"--data-dir", "--seed", "1"},
  };
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(AppOptions::parse(args, &error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_FALSE(error.empty());
  }
  // The loop asks just for some reason; this asks that the option standing in the value's place is
  // named as the cause.
  std::string error;
  AppOptions::parse({"--screenshot", "--headless"}, &error);
  EXPECT_NE(error.find("not an option"), std::string::npos) << error;
}

TEST(InputScript, ReadsEveryStep) {
  std::string error;
  // Twenty steps come from this text; the comment line and the two blank ones give none, so the
  // indexes below count steps and not lines.
  auto s = InputScript::parse(
      "# a comment\n"
      "wait 3\n"
      "press 10 20\nmove 11.5 21\nrelease 12 22\nclick 1 2\n"
      "click-on menu.playButton   # trailing comment\n"
      "drag ticket 300 20\n"
      "wait-for title_txt\nwait-for hud.clock 45\n"
      "screenshot shot.png\n\n   \nquit\n"
      "wait-for slots @show 20\n"
      "wait-for slot2MC.name_txt =\"Empty Slot\"\n"
      "expect <slotNewButton>[2] hidden\n"
      "expect-store zirarovezeva_2 playername \"Lo \\\"Ret\\\" ta\"\n"
      "type \"Pim # not a comment\"\n"
      "key enter\nkey Q\n"
      "dump\ndump tree.json\n",
      &error);
  ASSERT_TRUE(s) << error;
  const auto& st = s->steps();
  ASSERT_EQ(st.size(), 20u);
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
  EXPECT_EQ(st[7].condition.kind, StageCondition::Kind::Visible);
  EXPECT_EQ(st[8].ticks, 45);
  EXPECT_EQ(st[9].path, "shot.png");
  EXPECT_EQ(st[10].kind, K::Quit);
  EXPECT_EQ(st[10].line, 14);
  EXPECT_EQ(st[11].condition.kind, StageCondition::Kind::Label);
  EXPECT_EQ(st[11].condition.value, "show");
  EXPECT_EQ(st[11].ticks, 20);
  EXPECT_EQ(st[12].condition.kind, StageCondition::Kind::Text);
  EXPECT_EQ(st[12].condition.value, "Empty Slot");
  EXPECT_EQ(st[13].kind, K::Expect);
  EXPECT_EQ(st[13].path, "<slotNewButton>[2]");
  EXPECT_EQ(st[13].condition.kind, StageCondition::Kind::Hidden);
  EXPECT_EQ(st[14].store, "zirarovezeva_2");
  EXPECT_EQ(st[14].key, "playername");
  // Two layers of escaping apply: C++ leaves a backslash and a quote inside the quoted word, and
  // the parser turns that pair into a plain quote.
  EXPECT_EQ(st[14].value, "Lo \"Ret\" ta");
  EXPECT_EQ(st[15].value, "Pim # not a comment");
  EXPECT_EQ(st[16].keyCode, keys::kEnter);
  EXPECT_EQ(st[17].keyCode, 'Q');
  EXPECT_EQ(st[18].kind, K::Dump);
  EXPECT_TRUE(st[18].path.empty());
  EXPECT_EQ(st[19].path, "tree.json");
}

// A drop named by its target, with or without an offset; `--script -` is
// standard input, not an option.
TEST(InputScript, ReadsDropsOntoObjectsAndALiveScript) {
  std::string error;
  auto s = InputScript::parse("drag ticket onto hanger\ndrag patty onto grill.slot3 -4.5 12\n", &error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->steps().size(), 2u);
  EXPECT_EQ(s->steps()[0].path, "ticket");
  EXPECT_EQ(s->steps()[0].target, "hanger");
  EXPECT_DOUBLE_EQ(s->steps()[0].x, 0);
  EXPECT_EQ(s->steps()[1].target, "grill.slot3");
  EXPECT_DOUBLE_EQ(s->steps()[1].x, -4.5);
  EXPECT_DOUBLE_EQ(s->steps()[1].y, 12);
  // An offset is two numbers or none: a lone 1, a word in place of a number and a third number are
  // refused, as is a missing target.
  for (const char* bad : {"drag a onto\n", "drag a onto b 1\n", "drag a onto b x 2\n", "drag a onto b 1 2 3\n"}) {
    EXPECT_FALSE(InputScript::parse(bad, &error)) << bad;
    EXPECT_NE(error.find("drag onto needs"), std::string::npos) << error;
  }
  auto live = AppOptions::parse({"--headless", "--script", "-", "--trace"}, &error);
  ASSERT_TRUE(live) << error;
  EXPECT_TRUE(live->liveScript());
  EXPECT_TRUE(live->trace);
  // A single dash means standard input for the script; a screenshot does not accept it as a file
  // name.
  EXPECT_FALSE(AppOptions::parse({"--screenshot", "-"}, &error));
}

TEST(InputScript, ABadLineIsNamedWithItsNumber) {
  // Each pair is a script and a part of the message it must give. Common number parsers accept
  // nan, so the press entry shows that a coordinate has to be refused for that as well.
  const std::pair<const char*, const char*> bad[] = {
      {"wait\n", "line 1"},
      {"wait 2\nclick 1\n", "line 2"},
      {"jump 1 2\n", "unknown step \"jump\""},
      {"wait -3\n", "line 1"},
      {"drag x 1\n", "drag needs"},
      {"wait-for a visible 3 4\n", "wait-for needs"},
      {"wait-for a shown\n", "\"shown\" is no condition"},
      {"expect a\n", "expect needs"},
      {"expect-store s k\n", "expect-store needs"},
      {"type\n", "type needs"},
      {"type two words\n", "type needs"},
      {"key Hyper\n", "key needs"},
      {"dump a b\n", "dump takes"},
      {"expect a =\"open\n", "quote is not closed"},
      {"press 1 nan\n", "press needs"},
      {"quit now\n", "quit takes"},
  };
  for (const auto& [text, fragment] : bad) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(text, &error)) << text;
    EXPECT_NE(error.find(fragment), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(InputScript::load("/nonexistent/script.txt", &error));
  EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
  const std::string folder = std::filesystem::temp_directory_path().string();
  EXPECT_FALSE(InputScript::load(folder, &error));
  EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
}

TEST(InputScript, EndlessInputIsRefusedBeforeItFillsTheMemory) {
  std::string error;
  // This device never reports an end, so load can return only by stopping after a bounded amount
  // of reading.
  EXPECT_FALSE(InputScript::load("/dev/zero", &error));
  EXPECT_NE(error.find("larger than 4 MB"), std::string::npos) << error;

  const std::string longLine(InputScript::kMaxLineBytes + 1, 'w');
  EXPECT_TRUE(InputScript::parse(std::string(InputScript::kMaxLineBytes - 5, '#') + "\nwait 1\n", &error));
  EXPECT_FALSE(InputScript::parse("wait 1\n" + longLine + "\n", &error));
  EXPECT_EQ(error, "line 2: longer than 4096 characters");  // the line itself is not echoed

  // A live script is read a line at a time, none of them past the limit.
  std::istringstream live("wait 1\n" + longLine + longLine + "\nwait 2");
  std::string line;
  ASSERT_TRUE(InputScript::readLine(live, &line));
  EXPECT_EQ(line, "wait 1");
  ASSERT_TRUE(InputScript::readLine(live, &line));
  // The line had 8194 characters, and readLine gives back 4097 of them: one more than the limit,
  // which is enough for parseLine to see that it is too long without holding the rest.
  EXPECT_EQ(line.size(), InputScript::kMaxLineBytes + 1);
  std::optional<ScriptStep> step;
  EXPECT_FALSE(InputScript::parseLine(line, 2, &step, &error));
}

}  // namespace
}  // namespace rt
