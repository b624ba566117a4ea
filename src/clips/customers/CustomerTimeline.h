#pragma once

#include <map>
#include <string>
#include <vector>

// The customer figure's timeline as data: every pose is a segment of frames
// opened by its label, keys on numbered frames switch the face, hand and foot
// drawings, and each segment's last frame either jumps to a label or stops.
namespace varovaZadi::figure {

// The parts whose drawings keys switch, in the order a key sets them.
enum class KeyedPart { Mouth, Eyes, FrontFoot, BackFoot, FrontHand, BackHand };
inline constexpr int KEYED_PART_COUNT = 6;
// The holder each keyed part lives in.
const char* holderOf(KeyedPart part);

struct PartKey {
  KeyedPart part;
  int drawing;
  bool operator==(const PartKey&) const = default;
};

// What happens on one frame: parts switched (in key order), then the end of
// the segment if this frame is its last.
struct FrameAction {
  std::vector<PartKey> keys;
  enum class End { None, Jump, Stop } end = End::None;
  std::string jumpTo;
};

// One pose of the timeline. `entry` is the label of its first frame when the
// pose has an entry key ("initstand"); `label` stands on the frame after it
// then, else on the first frame.
struct Segment {
  std::string entry;
  std::string label;
  int first = 0;
  int last = 0;
  // How the holders move while the pose plays (see CustomerMotion).
  std::string motion;
};

class CustomerTimeline {
 public:
  static constexpr int TOTAL_FRAMES = 1707;

  // The one timeline every customer figure plays.
  static const CustomerTimeline& shared();

  const std::vector<Segment>& segments() const { return segments_; }
  // Every label with its frame, in frame order.
  std::vector<std::pair<int, std::string>> labels() const;
  // The frames that do something, with what they do.
  const std::map<int, FrameAction>& actions() const { return actions_; }
  // The segment a frame belongs to; null for frames between poses.
  const Segment* segmentAt(int frame) const;

  // Reads a key written as in the tables: "M10 E2 FF2 BF2 FH2 BH2", with F2
  // and H2 for both feet or both hands. Unknown words are skipped.
  static std::vector<PartKey> parseKey(const std::string& text);

 private:
  CustomerTimeline();
  void add(Segment segment);
  void key(int frame, const std::string& text);
  void blink(int a, int b, int c, int d);
  void mouthRun(const std::vector<int>& drawings, const std::vector<int>& frames);
  void jump(int frame, const std::string& label);
  void stopAt(int frame);

  std::vector<Segment> segments_;
  std::map<int, FrameAction> actions_;
};

}  // namespace varovaZadi::figure
