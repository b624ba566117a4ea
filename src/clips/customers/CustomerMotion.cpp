#include "clips/customers/CustomerMotion.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace varovaZadi::figure {

Pose restPose() {
  Pose p;
  p.fArm = 4, p.fElbow = 8;
  p.bArm = -4, p.bElbow = 8;
  // The legs hang straight: a leg swung even a little tips its shoe, and a
  // customer standing in line would seem to rest on a toe.
  return p;
}

namespace {

// A key pose written as the changes from standing at rest.
struct K {
  Pose p = restPose();
  K& hips(double x, double y) { return p.x = x, p.y = y, *this; }
  K& lean(double v) { return p.lean = v, *this; }
  K& head(double v) { return p.head = v, *this; }
  K& front(double arm, double elbow, double wrist = 0) { return p.fArm = arm, p.fElbow = elbow, p.fHand = wrist, *this; }
  K& back(double arm, double elbow, double wrist = 0) { return p.bArm = arm, p.bElbow = elbow, p.bHand = wrist, *this; }
  K& legs(double f, double b) { return p.fLeg = f, p.bLeg = b, *this; }
  K& lift(double f, double b) { return p.fLift = f, p.bLift = b, *this; }
  K& breath(double s) { return p.squash = s, *this; }
  K& book() { return p.book = 1, *this; }
  K& mug() { return p.mug = 1, *this; }
  operator Pose() const { return p; }  // NOLINT: keys read as poses
};

using Keys = std::vector<std::pair<int, Pose>>;

// Hands on the hips, elbows out.
K akimbo() { return K().front(-42, 102).back(-28, 96); }
// A fist resting under the chin.
K thinking() { return K().front(46, 134).head(5); }
// Holding a mug in front of the chest.
K holdMug() { return K().mug().front(28, 92, -6).back(-6, 14); }
// Raising the mug to the lips.
K sip() { return K().mug().front(66, 112, 24).back(-6, 14).head(7); }
// Both hands up front holding the reading.
K reading() { return K().book().front(30, 84, 10).back(36, 80, 10).head(-9); }
// Hands on an arcade cabinet's buttons.
K playing() { return K().front(58, 40).back(64, 36).lean(-6).head(-3); }

// A breath in and out across a stretch of frames.
void breathe(Keys& k, int from, int to, const K& base) {
  const int mid = (from + to) / 2;
  k.push_back({from, base});
  K in = base;
  in.p.squash = base.p.squash * 1.018;
  in.p.y = base.p.y - 0.6;
  k.push_back({mid, in});
  k.push_back({to, base});
}

Keys walkFrom(int first) {
  // Contact, passing, contact, passing: the back leg swings through on the
  // first half, the front leg on the second, the arms against the legs.
  const K contactA = K().lean(-3).head(2).legs(20, -20).front(-20, 14).back(22, 16);
  const K passA = K().lean(-3).head(1).hips(0, -4).legs(2, 0).lift(0, 7).front(0, 10).back(0, 10);
  const K contactB = K().lean(-3).head(2).legs(-20, 20).front(22, 16).back(-20, 14);
  const K passB = K().lean(-3).head(1).hips(0, -4).legs(0, 2).lift(7, 0).front(0, 10).back(0, 10);
  return {{first, contactA}, {first + 7, passA}, {first + 15, contactB}, {first + 22, passB}, {first + 30, contactA}};
}

// The entry frame of a standing segment settles the figure a little.
K settle() { return K().breath(0.97).hips(0, 1.5); }

Keys stand() {
  Keys k{{45, settle()}};
  breathe(k, 46, 64, K());
  breathe(k, 64, 85, K().head(-1));
  return k;
}

Keys stand2() {
  // Weight onto the back foot, a hand on the hip, a look around.
  Keys k{{86, settle()}, {87, K()}};
  // The legs lean with the hips just enough to keep both soles planted.
  const K hip = K().front(-42, 102).lean(2).hips(2, 0).legs(1.4, 1.4);
  k.push_back({100, hip});
  breathe(k, 104, 130, hip);
  k.push_back({140, K(hip).head(-4)});
  k.push_back({160, K(hip).head(3)});
  k.push_back({180, hip});
  k.push_back({198, K()});
  return k;
}

Keys stand3() {
  // A fist under the chin, looking up at the menu board, humming.
  Keys k{{199, settle()}, {200, K()}};
  k.push_back({214, thinking()});
  k.push_back({240, K(thinking()).head(8)});
  k.push_back({262, K(thinking()).head(3)});
  k.push_back({290, K(thinking()).head(7)});
  k.push_back({304, thinking()});
  k.push_back({322, K()});
  return k;
}

Keys takeorder() {
  // Counting the order off with the front hand, nodding along.
  const K talk1 = K().front(34, 72).head(-3);
  const K talk2 = K().front(16, 40).back(20, 52).head(2);
  const K talk3 = K().front(40, 86, 10).head(-2);
  return {{323, K()}, {324, K()}, {334, talk1}, {346, talk2}, {358, talk3}, {368, talk2}, {380, talk1}, {394, K()}};
}

Keys look() {
  // Leaning in to see the burger.
  const K in = K().lean(-8).head(-10).front(14, 20).back(10, 18);
  return {{395, settle()}, {396, K()}, {406, in}, {420, K(in).head(-7)}, {434, K(in).head(-8)}};
}

// Arms flung up in a V, clear of the face: the front arm up behind the
// head's far side, the back arm up in front of it.
K armsUp() { return K().front(-148, 22).back(150, -22).head(6).lean(3); }

Keys overjoyed(int first, int last) {
  const K crouch = K().hips(0, 7).breath(0.94).front(-12, 30).back(-14, 30).head(-3);
  const K air = K(armsUp()).hips(0, -26).legs(10, -10).lift(4, 4);
  return {{first, K()},         {first + 5, crouch},         {first + 11, air},           {first + 17, K(air).hips(0, -30)},
          {first + 24, armsUp()}, {first + 30, K(armsUp()).hips(0, -8)}, {first + 36, armsUp()}, {last, armsUp()}};
}

Keys happy() {
  const K thumb = K().back(42, 100, -10).front(-42, 102).head(4);
  return {{482, K()}, {490, K().head(-6)}, {496, thumb}, {506, K(thumb).head(-2)}, {516, K(thumb).head(5)},
          {528, thumb}};
}

Keys decent() {
  const K shrug = K().front(-16, 52, 20).back(-10, 50).head(5).hips(0, -2);
  const K fine = K().head(4).lean(1);
  return {{529, K()}, {530, K()}, {544, shrug}, {556, K(shrug).head(-3)}, {570, fine}, {588, fine}};
}

Keys worried() {
  const K clasp = K().front(44, 98).back(46, 96).lean(4).head(-4);
  Keys k{{589, K()}, {598, clasp}, {604, K(clasp).head(2)}, {630, K(clasp).head(-5)}};
  // A nervous tremble that settles.
  for (int f = 634, i = 0; f < 664; f += 3, ++i) k.push_back({f, K(clasp).head(-5).hips(i % 2 ? 1 : -1, 0)});
  k.push_back({666, K(clasp).head(-5)});
  return k;
}

Keys upset() {
  const K slump = K().lean(-6).head(-12).hips(0, 3).front(-2, 2).back(-2, 2).breath(0.97);
  return {{667, K()}, {682, slump}, {718, K(slump).head(-10)}, {724, K(slump).breath(0.94).head(-15)},
          {740, K(slump).head(-14)}, {761, K(slump).head(-14)}};
}

Keys pissed() {
  const K stomp = K(akimbo()).lean(-8).head(-4);
  const K fist = K().lean(-8).head(-4).front(-42, 102).back(96, 64);
  Keys k{{762, K()}, {768, stomp}, {774, fist}};
  // Shaking the fist.
  for (int f = 778, i = 0; f <= 798; f += 4, ++i) k.push_back({f, K(fist).back(96, i % 2 ? 50 : 76)});
  k.push_back({806, stomp});
  k.push_back({816, stomp});
  return k;
}

Keys portrait() {
  // Proud, a hand on the hip and a wave for the camera, then the wave comes down.
  const K pose = K().front(-42, 102).back(150, -12).head(4);
  return {{1511, pose}, {1526, K(pose).back(140, -40)}, {1534, pose}, {1546, K().front(-42, 102).head(2)},
          {1570, K().front(-42, 102).head(2)}};
}

Keys chewgum(int first, int last, int n) {
  // Hands loose, the jaw working; the third segment blows a bubble and the
  // fourth pops it.
  const K loose = K().front(-6, 4).back(-8, 4);
  Keys k{{first, settle()}, {first + 1, loose}};
  if (n == 3) {
    k.push_back({866, K(loose).head(2)});
    k.push_back({880, K(loose).head(6)});
    k.push_back({last, K(loose).head(6)});
  } else if (n == 4) {
    k.push_back({893, K(loose).head(6)});
    k.push_back({895, K(loose).head(-4)});
    k.push_back({899, K(loose).head(1)});
    k.push_back({last, loose});
  } else {
    breathe(k, first + 1, last, loose);
  }
  return k;
}

Keys readpaper(int first, int last, int n) {
  Keys k{{first, settle().book()}};
  if (n == 3) {
    // Turning a page.
    const int mid = (first + last) / 2;
    k.push_back({first + 1, reading()});
    k.push_back({mid - 6, reading()});
    k.push_back({mid, K(reading()).front(52, 60, 20)});
    k.push_back({mid + 8, reading()});
    k.push_back({last, reading()});
  } else {
    breathe(k, first + 1, last, reading());
  }
  return k;
}

Keys dance(int first, int last, int n) {
  const K up = K().hips(0, -7).legs(8, -8);
  const K down = K().hips(0, 3).breath(0.96);
  K armsA = K().front(-140, 26).back(30, 60);
  K armsB = K().front(30, 60).back(146, -24);
  if (n == 3) armsA = K().front(-100, 30).back(100, -30).lean(-6), armsB = K(armsA).lean(6);
  if (n == 4) armsA = K(armsUp()), armsB = K(armsUp()).lean(-4);
  auto with = [](K base, const K& motion) {
    base.p.x = motion.p.x, base.p.y = motion.p.y, base.p.squash = motion.p.squash;
    base.p.fLeg = motion.p.fLeg, base.p.bLeg = motion.p.bLeg;
    return base;
  };
  const int mid = (first + last) / 2;
  return {{first, with(armsB, down)}, {first + 1, with(armsA, down)}, {mid, with(armsA, up)},
          {last - 1, with(armsB, down)}, {last, with(armsB, down)}};
}

Keys drinkcoffee(int first, int last, int n) {
  Keys k{{first, settle().mug()}, {first + 1, holdMug()}};
  // A sip now and then; the second segment only holds the mug and blinks.
  if (n != 2) {
    const int start = n == 4 ? 1468 : first + 14;
    const int length = n == 3 ? 26 : 16;
    k.push_back({start, holdMug()});
    k.push_back({start + 6, sip()});
    k.push_back({start + length, sip()});
    k.push_back({start + length + 6, holdMug()});
  }
  // The "ahh" after the last sip.
  if (n == 4) k.push_back({1494, K(holdMug()).head(4)});
  k.push_back({last, holdMug()});
  return k;
}

Keys playgame(int first, int last, int n) {
  Keys k{{first, settle()}, {first + 1, playing()}};
  // Mashing buttons, faster when the game gets tense.
  const int step = n == 3 ? 3 : 4;
  for (int f = first + 3, i = 0; f < last - 1; f += step, ++i) {
    K p = playing();
    p.p.fElbow += i % 2 ? 8 : -4;
    p.p.bElbow += i % 2 ? -6 : 6;
    if (n == 4) p.p.lean = -9;
    k.push_back({f, p});
  }
  k.push_back({last, playing()});
  return k;
}

Keys rest(int first, int last) {
  Keys k{{first, K()}};
  breathe(k, first + 1, last, K());
  return k;
}

}  // namespace

std::vector<std::pair<int, Pose>> motionKeys(const Segment& s) {
  const std::string& m = s.motion;
  auto numbered = [&](const char* name) -> int {
    return m.rfind(name, 0) == 0 && m.size() == std::string(name).size() + 1 ? m.back() - '0' : 0;
  };
  Keys k;
  if (m == "walk") k = walkFrom(10);
  else if (m == "stand") k = stand();
  else if (m == "stand2") k = stand2();
  else if (m == "stand3") k = stand3();
  else if (m == "takeorder") k = takeorder();
  else if (m == "look") k = look();
  else if (m == "overjoyed" || m == "cheer") k = overjoyed(s.first, s.last);
  else if (m == "overjoyedposter") k = {{s.first, K(armsUp())}};
  else if (m == "happy") k = happy();
  else if (m == "decent") k = decent();
  else if (m == "worried") k = worried();
  else if (m == "upset") k = upset();
  else if (m == "pissed") k = pissed();
  else if (m == "portrait") k = portrait();
  else if (numbered("chewgum")) k = chewgum(s.first, s.last, numbered("chewgum"));
  else if (numbered("readpaper")) k = readpaper(s.first, s.last, numbered("readpaper"));
  else if (numbered("dance")) k = dance(s.first, s.last, numbered("dance"));
  else if (numbered("drinkcoffee")) k = drinkcoffee(s.first, s.last, numbered("drinkcoffee"));
  else if (numbered("playgame")) k = playgame(s.first, s.last, numbered("playgame"));
  else k = rest(s.first, s.last);
  // Keys outside the segment are dropped; the first frame always has one.
  std::erase_if(k, [&](const auto& e) { return e.first < s.first || e.first > s.last; });
  if (k.empty() || k.front().first != s.first) k.insert(k.begin(), {s.first, k.empty() ? restPose() : k.front().second});
  return k;
}

std::vector<std::pair<int, Pose>> walkCycle(int first) { return walkFrom(first); }

std::vector<Pose> sampleSegment(const Segment& s) { return samplePoses(motionKeys(s), s.first, s.last); }

std::vector<Pose> samplePoses(const std::vector<std::pair<int, Pose>>& keys, int first, int last) {
  std::vector<Pose> out;
  if (keys.empty()) return std::vector<Pose>(static_cast<size_t>(std::max(0, last - first + 1)), restPose());
  out.reserve(static_cast<size_t>(std::max(0, last - first + 1)));
  size_t i = 0;
  for (int f = first; f <= last; ++f) {
    while (i + 1 < keys.size() && keys[i + 1].first <= f) ++i;
    if (i + 1 >= keys.size() || keys[i].first >= f) {
      out.push_back(keys[i].second);
      continue;
    }
    const double t = static_cast<double>(f - keys[i].first) / (keys[i + 1].first - keys[i].first);
    // Eased in and out, so each move starts and lands softly.
    const double eased = t * t * (3 - 2 * t);
    out.push_back(keys[i].second.mixed(keys[i + 1].second, eased));
  }
  return out;
}

}  // namespace varovaZadi::figure
