/*
 * Builds the frame table that customer figures play and answers lookups on it. The constructor
 * writes the table through small helpers: add records a segment, key merges part drawings into a
 * frame, and jump or stopAt sets how a frame ends. Segments go into segments_, while keys and ends
 * meet in actions_ under their frame number, so separate calls can build up one frame. Where two
 * keys set the same part on one frame, the later call wins. Readers then reach the finished table
 * through shared.
 */
#include "clips/customers/CustomerTimeline.h"

#include <algorithm>
#include <sstream>

namespace varovaZadi::figure {

const char* holderOf(KeyedPart part) {
  switch (part) {
    case KeyedPart::Mouth: return "mouth";
    case KeyedPart::Eyes: return "eyes";
    case KeyedPart::FrontFoot: return "front_shoe";
    case KeyedPart::BackFoot: return "back_shoe";
    case KeyedPart::FrontHand: return "fronthand";
    case KeyedPart::BackHand: return "backhand";
  }
  // Reached only by a value outside the enum, since each named part returns above.
  return "";
}

// Splits the text at whitespace, then each word at its first digit: "FF2" becomes code "FF" and
// drawing 2.
std::vector<PartKey> CustomerTimeline::parseKey(const std::string& text) {
  std::vector<PartKey> out;
  std::istringstream words(text);
  for (std::string w; words >> w;) {
    size_t digits = w.find_first_of("0123456789");
    // A word without digits, or with nothing before them, is dropped here, so stoi below always
    // starts on a digit.
    if (digits == std::string::npos || digits == 0) continue;
    const std::string code = w.substr(0, digits);
    // stoi stops at the first non-digit, so "M10x" reads as 10; a number too big for int throws
    // std::out_of_range.
    const int n = std::stoi(w.substr(digits));
    if (code == "M") {
      out.push_back({KeyedPart::Mouth, n});
    } else if (code == "E") {
      out.push_back({KeyedPart::Eyes, n});
    } else if (code == "FF") {
      out.push_back({KeyedPart::FrontFoot, n});
    } else if (code == "BF") {
      out.push_back({KeyedPart::BackFoot, n});
    } else if (code == "F") {
      // Codes are compared whole, so "FF2" never lands here. "F2" gives two separate keys, and a
      // later word can still change one foot: "F2 FF3" ends with front 3, back 2.
      out.push_back({KeyedPart::FrontFoot, n});
      out.push_back({KeyedPart::BackFoot, n});
    } else if (code == "FH") {
      out.push_back({KeyedPart::FrontHand, n});
    } else if (code == "BH") {
      out.push_back({KeyedPart::BackHand, n});
    } else if (code == "H") {
      out.push_back({KeyedPart::FrontHand, n});
      out.push_back({KeyedPart::BackHand, n});
    }
  }
  return out;
}

void CustomerTimeline::add(Segment segment) { segments_.push_back(std::move(segment)); }

// Merges into whatever the frame already holds and leaves its end alone. Frame 328 gets E2 from a
// blink and M15 from its own call, and ends up with both.
void CustomerTimeline::key(int frame, const std::string& text) {
  std::vector<PartKey>& keys = actions_[frame].keys;
  for (const PartKey& k : parseKey(text)) {
    // A later word for the same part on the same frame wins, in its place.
    auto same = std::find_if(keys.begin(), keys.end(), [&](const PartKey& o) { return o.part == k.part; });
    if (same != keys.end()) {
      same->drawing = k.drawing;
    } else {
      keys.push_back(k);
    }
  }
  // Keys run in one fixed part order, whatever order the table lists them in.
  std::stable_sort(keys.begin(), keys.end(), [](const PartKey& a, const PartKey& b) { return a.part < b.part; });
}

// Half closed, shut, half closed, open. The eyes stay shut from b until c, so blink(78, 79, 81,
// 82) shuts them for frames 79 and 80. It finishes on E1, whatever eyes were showing before.
void CustomerTimeline::blink(int a, int b, int c, int d) {
  key(a, "E2");
  key(b, "E3");
  key(c, "E2");
  key(d, "E1");
}

// Pairs the two lists by index and stops at the shorter one, so a drawing added without its frame
// is silently left out.
void CustomerTimeline::mouthRun(const std::vector<int>& drawings, const std::vector<int>& frames) {
  for (size_t i = 0; i < drawings.size() && i < frames.size(); ++i) key(frames[i], "M" + std::to_string(drawings[i]));
}

// Stores the label as plain text without checking it, so the name must match one that labels()
// gives out.
void CustomerTimeline::jump(int frame, const std::string& label) {
  FrameAction& a = actions_[frame];
  a.end = FrameAction::End::Jump;
  a.jumpTo = label;
}

void CustomerTimeline::stopAt(int frame) { actions_[frame].end = FrameAction::End::Stop; }

CustomerTimeline::CustomerTimeline() {
  const std::string entryStand = "M10 E2 FF2 BF2 FH2 BH2";
  const std::string neutral = "M1 E1 FF1 BF1 FH1 BH1";

  // Frames 1 to 9 carry nothing and play into the walk.
  add({"", "walk", 10, 40, "walk"});
  key(10, neutral);
  key(15, "BF2"), key(20, "BF3"), key(22, "BF2"), key(23, "BF1");
  key(30, "FF2"), key(35, "FF3"), key(37, "FF2"), key(38, "FF1");
  // The walk has no entry label, so "walk" stands on frame 10 and each round sets the neutral key
  // again.
  jump(40, "walk");

  add({"initstand", "stand", 45, 85, "stand"});
  key(45, entryStand);
  key(46, neutral);
  key(55, neutral);
  blink(78, 79, 81, 82);
  // Lands on frame 87, past the entry key on 86. The three stands chain this way and then return
  // to frame 46, a round of 40 + 112 + 123 = 275 frames.
  jump(85, "stand2");

  add({"initstand2", "stand2", 86, 198, "stand2"});
  key(86, entryStand);
  key(87, neutral);
  jump(198, "stand3");

  add({"initstand3", "stand3", 199, 322, "stand3"});
  key(199, entryStand);
  key(200, neutral);
  key(217, "M2"), key(219, "M3");
  blink(227, 228, 230, 231);
  blink(263, 264, 266, 267);
  key(306, "M2"), key(311, "M1");
  jump(322, "stand");

  add({"inittakeorder", "takeorder", 323, 394, "takeorder"});
  key(323, "E1 FH1 BH1");
  // The loop returns to 324, not 323, so the open eyes and resting hands must be keyed here as
  // well.
  key(324, "E1 FH1 BH1");
  blink(325, 326, 328, 329);
  key(328, "M15"), key(329, "M15");
  mouthRun({16, 16, 21, 20, 15, 1, 3, 8, 15, 16, 15, 18, 20, 3, 3, 19, 15, 16, 21, 20, 5, 3},
           {331, 333, 334, 335, 336, 341, 343, 345, 347, 350, 354, 358, 360, 366, 370, 373, 376, 381, 383, 386, 389,
            392});
  key(394, "M1");
  jump(394, "takeorder");

  // The one-shots: each holds its last frame until asked for another pose.
  add({"", "look", 395, 434, "look"});
  key(395, "M10 E2 FH2 BH2"), key(396, "M1 E1 FH1 BH1"), key(408, "M3");
  stopAt(434);

  add({"", "overjoyed", 435, 480, "overjoyed"});
  key(435, "M3 E1 FH1 BH1 FF1 BF1"), key(437, "M1 E3"), key(440, "M16"), key(442, "BH2"), key(443, "M12");
  key(445, "M11 E8");
  stopAt(480);

  add({"", "overjoyedposter", 481, 481, "overjoyedposter"});
  // A segment of a single frame, which sets its keys and stops at once.
  key(481, "M11 E8 FH2 BH2");
  stopAt(481);

  add({"", "happy", 482, 528, "happy"});
  key(482, "M3 E1 FH1 BH1"), key(488, "M16"), key(491, "BH2"), key(494, "BH3");
  blink(500, 501, 503, 504);
  stopAt(528);

  add({"", "decent", 529, 588, "decent"});
  key(529, "M3 E1 FH1 BH1"), key(530, "M3 E1 FH1 BH1"), key(554, "M7"), key(559, "M8"), key(573, "M7");
  stopAt(588);

  add({"", "worried", 589, 666, "worried"});
  key(589, "M3 E1 FH1 BH1"), key(596, "M8"), key(599, "E2"), key(600, "E3"), key(601, "M9"), key(602, "E2");
  key(603, "E9"), key(628, "E2"), key(629, "E3"), key(631, "E2"), key(632, "E5"), key(633, "M8");
  stopAt(666);

  add({"", "upset", 667, 761, "upset"});
  key(667, "M3 E1 FH1 BH1"), key(671, "E2"), key(672, "M8 E3"), key(676, "E7"), key(679, "M3"), key(718, "E3");
  // It ends on tears and a trembling frown: a bad service never looks pleased.
  key(721, "M20 E10"), key(722, "M19"), key(740, "M9"), key(750, "M19");
  stopAt(761);

  add({"", "pissed", 762, 816, "pissed"});
  key(762, "M3 E1 FH1 BH1"), key(767, "M6 E6"), key(805, "E7"), key(806, "E3"), key(808, "E6");
  stopAt(816);

  // The activity cycles: entry key on the first frame, neutral key on the
  // second, the last frame jumps to the next segment's loop label.
  struct Cycle {
    // One activity in four segments; index n in each array describes segment n + 1. Both frame
    // bounds are inclusive.
    const char* name;
    int first[4];
    int last[4];
    const char* entry[4];
    const char* neutral[4];
  };
  const Cycle cycles[] = {
      {"chewgum",
       {817, 834, 853, 892},
       {833, 852, 891, 904},
       {"M4 E2 F2 H2", "M3 E2 F2 H2", "M3 E2 F2 H2", "M2 E2 F2 H2"},
       {"M3 E1 F1 H1", "M4 E1 F1 H1", "M4 E1 F1 H1", "M22 E3 F1 H1"}},
      {"readpaper",
       {991, 1035, 1095, 1142},
       {1034, 1094, 1141, 1176},
       {"M3 E2 F2 H2", "M3 E2 F2 H2", "M3 E1 F2 H2", "M3 E2 F1 H1"},
       {"M4 E1 F1 H1", "M4 E1 F1 H1", "M4 E2 F1 H1", "M4 E1 F1 H1"}},
      {"dance",
       {1253, 1264, 1274, 1285},
       {1263, 1273, 1284, 1293},
       {"M15 E2 FF2 BF2 FH1 BH1", "M15 E2 FF2 BF2 FH1 BH1", "M15 E2 FF1 BF2 FH1 BH1", "M15 E2 FF2 BF2 FH1 BH1"},
       {"M16 E1 FF1 BF1 FH2 BH2", "M16 E1 FF1 BF1 FH2 BH2", "M16 E1 FF3 BF1 FH2 BH2", "M16 E1 FF3 BF1 FH2 BH2"}},
      {"drinkcoffee",
       {1294, 1339, 1397, 1455},
       {1338, 1396, 1454, 1510},
       {"M10 E2 F2 FH2 BH1", "M10 E2 F2 FH2 BH1", "M10 E2 F2 FH2 BH1", "M10 E2 F2 FH2 BH1"},
       {"M1 E1 F1 FH1 BH2", "M1 E1 F1 FH1 BH2", "M1 E1 F1 FH1 BH2", "M1 E1 F1 FH1 BH2"}},
      {"playgame",
       {1618, 1639, 1667, 1690},
       {1638, 1666, 1689, 1707},
       {"M15 E2 F2 H2", "M15 E2 F2 H2", "M15 E2 F2 H2", "M3 E6 F2 H2"},
       {"M16 E1 F1 H1", "M16 E1 F1 H1", "M16 E1 F1 H1", "M4 E7 F1 H1"}},
  };
  for (const Cycle& c : cycles) {
    for (int n = 0; n < 4; ++n) {
      const std::string loop = std::string(c.name) + std::to_string(n + 1);
      // For chewgum and n = 0 this puts "initchewgum1" on frame 817 and "chewgum1" on 818.
      add({"init" + loop, loop, c.first[n], c.last[n], loop});
      key(c.first[n], c.entry[n]);
      key(c.first[n] + 1, c.neutral[n]);
      // The remainder wraps the chain: n = 0 leads to segment 2, and n = 3 gives 4 % 4 + 1 = 1.
      jump(c.last[n], std::string(c.name) + std::to_string((n + 1) % 4 + 1));
    }
  }
  // The later keys of the cycles.
  key(819, "M4"), key(825, "M3"), key(828, "M3"), key(832, "M3 E1 F1 H1");
  key(840, "M3"), key(843, "M3"), key(851, "M3 E1 F1 H1");
  key(859, "M3"), key(862, "M3"), key(867, "M22");
  // Segment 4 opens on the gum bubble with shut eyes at 893; these keys swap the mouth at 895 and
  // have the eyes open by 896.
  key(895, "M18 E2"), key(896, "E1"), key(899, "M21"), key(901, "M3");
  key(1097, "E3"), key(1099, "E2"), key(1100, "E1");
  blink(1160, 1161, 1164, 1165);
  key(1269, "FF2"), key(1270, "FF3");
  // 1284 is also the last frame of dance3; the mouth key joins the jump already stored there.
  key(1277, "M11"), key(1280, "M11"), key(1284, "M16");
  key(1290, "FF2"), key(1291, "FF1");
  blink(1355, 1356, 1359, 1360);
  blink(1414, 1415, 1418, 1419);
  key(1490, "M5 E8"), key(1498, "M4 E1"), key(1504, "M1 E1");
  key(1672, "E2"), key(1673, "M3 E3"), key(1674, "M4"), key(1675, "E2"), key(1676, "E7");
  key(1696, "M3");

  // The photo pose, played from for the hallway's door figures too.
  add({"", "portrait", 1511, 1570, "portrait"});
  key(1511, "M14 E1 FH1 BH2");
  mouthRun({18, 7, 2, 3, 2, 3, 4}, {1515, 1517, 1519, 1522, 1525, 1527, 1530});
  key(1534, "M3 BH1"), key(1539, "M2"), key(1543, "M4 E2"), key(1544, "E3"), key(1546, "E2"), key(1547, "E1 M3");
  key(1550, "M2"), key(1554, "M7");
  stopAt(1570);

  // A longer overjoyed with both hands up; nothing asks for it by name yet.
  add({"", "cheer", 1571, 1617, "cheer"});
  key(1571, "M3 E1 FH1 BH1 FF1 BF1"), key(1573, "M1 E3"), key(1576, "M16"), key(1578, "FH2 BH2"), key(1579, "M12");
  key(1581, "M11 E8"), key(1617, "M11 E8 FH2 BH2");
  stopAt(1617);

  // Two stretches no pose uses: a figure sent there by number eases back
  // into standing instead of freezing mid-motion.
  for (const auto& [first, last] : {std::pair{905, 990}, std::pair{1177, 1252}}) {
    // With both names empty, labels() lists nothing for these, yet segmentAt still finds them.
    add({"", "", first, last, "rest"});
    key(first, neutral);
    jump(last, "stand");
  }

  // The rest stretches, portrait and cheer were added after cycles that lie later in the frames,
  // so the list needs sorting here.
  std::sort(segments_.begin(), segments_.end(), [](const Segment& a, const Segment& b) { return a.first < b.first; });
}

// Built on the first call and kept until the program ends, so references and segment pointers
// taken from it stay valid.
const CustomerTimeline& CustomerTimeline::shared() {
  static const CustomerTimeline timeline;
  return timeline;
}

std::vector<std::pair<int, std::string>> CustomerTimeline::labels() const {
  std::vector<std::pair<int, std::string>> out;
  for (const Segment& s : segments_) {
    if (!s.entry.empty()) {
      // The entry label takes the first frame and the loop label the next, which lets a jump to
      // the loop label skip the entry key.
      out.emplace_back(s.first, s.entry);
      out.emplace_back(s.first + 1, s.label);
    } else if (!s.label.empty()) {
      out.emplace_back(s.first, s.label);
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Both bounds count as inside. The segments don't overlap, so the first match is the sole one;
// frames 1 to 9, 41 to 44 and those beyond 1707 give null.
const Segment* CustomerTimeline::segmentAt(int frame) const {
  for (const Segment& s : segments_) {
    if (frame >= s.first && frame <= s.last) return &s;
  }
  return nullptr;
}

}  // namespace varovaZadi::figure
