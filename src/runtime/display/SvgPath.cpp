/*
 * Reads SVG path text and turns it into vector path commands. parseSvgPath() takes one command and
 * its numbers per round from a Reader, keeping the pen, the start of the subpath and the last
 * control point between rounds, because relative and smooth commands depend on them. Arcs go
 * through appendSvgArc(), which replaces them with cubic curves.
 */
#include "runtime/display/SvgPath.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace rt {

namespace {
constexpr double kPi = 3.14159265358979323846;

// A cursor over the text. It keeps a reference, so the string must outlive it.
class Reader {
 public:
  explicit Reader(const std::string& s) : s_(s) {}
  void skipSeparators() {
    while (i_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[i_])) || s_[i_] == ',')) ++i_;
  }
  bool atEnd() {
    skipSeparators();
    return i_ >= s_.size();
  }
  bool atCommand() {
    skipSeparators();
    // The letters e and E belong to exponents and name no path command, so they are left for
    // number() to judge.
    return i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_])) && s_[i_] != 'e' && s_[i_] != 'E';
  }
  // Has no bounds check of its own; call it only after atCommand() returned true.
  char command() { return s_[i_++]; }
  bool number(double* v) {
    skipSeparators();
    if (i_ >= s_.size()) return false;
    const char* start = s_.c_str() + i_;
    char* end = nullptr;
    *v = std::strtod(start, &end);
    // strtod also accepts "inf" and "nan" and returns infinity on overflow, so the result must be
    // finite. It stops where a number ends, which lets "10-5" read as 10 and then -5.
    if (end == start || !std::isfinite(*v)) return false;
    i_ += static_cast<size_t>(end - start);
    return true;
  }
  // Arc flags may be written without separators ("a5 5 0 11 10 10").
  bool flag(bool* f) {
    skipSeparators();
    if (i_ >= s_.size() || (s_[i_] != '0' && s_[i_] != '1')) return false;
    *f = s_[i_++] == '1';
    return true;
  }
  size_t position() const { return i_; }

 private:
  const std::string& s_;
  size_t i_ = 0;
};

}  // namespace

void appendSvgArc(VectorPath& out, Point from, double rx, double ry, double angleDeg, bool largeArc, bool sweep, Point to) {
  // With equal ends the chord has no length and the centre could not be determined.
  if (from == to) return;
  rx = std::abs(rx);
  ry = std::abs(ry);
  if (rx == 0 || ry == 0) {
    out.lineTo(to.x, to.y);
    return;
  }
  const double phi = angleDeg * kPi / 180, cp = std::cos(phi), sp = std::sin(phi);
  const double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
  // Half the chord, turned into the ellipse's own axes, where the centre is simpler to find.
  const double x1 = cp * dx + sp * dy, y1 = -sp * dx + cp * dy;
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  // Above 1 the radii are too small to span the ends, so both grow until they just do. From (0,0)
  // to (20,0) with radii 5, lambda is 100/25 = 4 and the radii become 10.
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // Rounding can push `num` slightly below zero when the ellipse only just fits, and the clamp
  // keeps sqrt() from giving NaN.
  double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
  // Two ellipses pass through both ends; the sign picks the centre that suits the two flags.
  if (largeArc == sweep) coef = -coef;
  const double cx1 = coef * rx * y1 / ry, cy1 = -coef * ry * x1 / rx;
  const double cx = cp * cx1 - sp * cy1 + (from.x + to.x) / 2;
  const double cy = sp * cx1 + cp * cy1 + (from.y + to.y) / 2;
  auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  const double theta = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
  double delta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
  // atan2 gives the shorter way round, so a full turn is added or taken off when it runs against
  // the sweep: -90 degrees with sweep set becomes 270.
  if (!sweep && delta > 0) delta -= 2 * kPi;
  if (sweep && delta < 0) delta += 2 * kPi;
  // The small subtraction keeps a half turn at two pieces when rounding makes the quotient
  // slightly more than 2.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (kPi / 2) - 1e-9)));
  const double step = delta / pieces;
  // Handle length for a cubic that follows an arc of `step`, about 0.552 for 90 degrees. It is
  // negative for a negative step, so the handles still point along the direction of travel.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  auto pointAt = [&](double t) {
    return Point{cx + rx * std::cos(t) * cp - ry * std::sin(t) * sp, cy + rx * std::cos(t) * sp + ry * std::sin(t) * cp};
  };
  auto derivAt = [&](double t) {
    return Point{-rx * std::sin(t) * cp - ry * std::cos(t) * sp, -rx * std::sin(t) * sp + ry * std::cos(t) * cp};
  };
  double t = theta;
  for (int i = 0; i < pieces; ++i) {
    const double t2 = t + step;
    // The last piece ends on `to` itself, so rounding in the angles leaves no gap before the next
    // command.
    const Point p1 = pointAt(t), p2 = i + 1 == pieces ? to : pointAt(t2);
    const Point d1 = derivAt(t), d2 = derivAt(t2);
    out.cubicTo(p1.x + k * d1.x, p1.y + k * d1.y, p2.x - k * d2.x, p2.y - k * d2.y, p2.x, p2.y);
    t = t2;
  }
}

bool parseSvgPath(const std::string& d, VectorPath& out, std::string* error) {
  // Commands gather in a local path and are copied to `out` only at the end, so a failure halfway
  // leaves `out` untouched.
  VectorPath path;
  Reader r(d);
  Point pen, start, lastControl;
  char last = 0;
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = why + " at character " + std::to_string(r.position()) + " of path \"" + d + "\"";
    return false;
  };
  char cmd = 0;
  while (!r.atEnd()) {
    if (r.atCommand()) {
      cmd = r.command();
      if (last == 0 && cmd != 'M' && cmd != 'm') return fail("path must start with a moveto");
    } else if (cmd == 0) {
      return fail("path must start with a command");
    } else if (cmd == 'Z' || cmd == 'z') {
      // A close reads no numbers, so repeating it here would never move the reader on and the loop
      // would not end.
      return fail("numbers after a close");
    }
    // After a moveto, further pairs are line-tos.
    const bool rel = std::islower(static_cast<unsigned char>(cmd)) != 0;
    // Taken before the pen moves, so all the points of one relative curve count from where that
    // curve began.
    const double ox = rel ? pen.x : 0, oy = rel ? pen.y : 0;
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
    double v[7];
    auto read = [&](int n) {
      for (int i = 0; i < n; ++i) {
        if (!r.number(&v[i])) return false;
      }
      return true;
    };
    switch (up) {
      case 'M':
        if (!read(2)) return fail("moveto needs x y");
        pen = start = {ox + v[0], oy + v[1]};
        path.moveTo(pen.x, pen.y);
        // "M 0 0 10 0 10 10" thus gives one moveto and two linetos. `up` keeps the M, so `last`
        // still records a moveto for this round.
        cmd = rel ? 'l' : 'L';
        break;
      case 'L':
        if (!read(2)) return fail("lineto needs x y");
        pen = {ox + v[0], oy + v[1]};
        path.lineTo(pen.x, pen.y);
        break;
      case 'H':
        if (!read(1)) return fail("horizontal lineto needs x");
        pen.x = ox + v[0];
        path.lineTo(pen.x, pen.y);
        break;
      case 'V':
        if (!read(1)) return fail("vertical lineto needs y");
        pen.y = (rel ? pen.y : 0) + v[0];
        path.lineTo(pen.x, pen.y);
        break;
      case 'C':
        if (!read(6)) return fail("curveto needs six numbers");
        lastControl = {ox + v[2], oy + v[3]};
        path.cubicTo(ox + v[0], oy + v[1], lastControl.x, lastControl.y, ox + v[4], oy + v[5]);
        pen = {ox + v[4], oy + v[5]};
        break;
      case 'S': {
        if (!read(4)) return fail("smooth curveto needs four numbers");
        const bool chained = last == 'C' || last == 'S';
        // The previous control point is mirrored through the pen: pen (10,10) and control (8,6)
        // give (12,14). After anything but a cubic, `lastControl` is out of date and the pen is
        // used.
        const Point c1 = chained ? Point{2 * pen.x - lastControl.x, 2 * pen.y - lastControl.y} : pen;
        lastControl = {ox + v[0], oy + v[1]};
        path.cubicTo(c1.x, c1.y, lastControl.x, lastControl.y, ox + v[2], oy + v[3]);
        pen = {ox + v[2], oy + v[3]};
        break;
      }
      case 'Q':
        if (!read(4)) return fail("quadratic curveto needs four numbers");
        lastControl = {ox + v[0], oy + v[1]};
        path.quadTo(lastControl.x, lastControl.y, ox + v[2], oy + v[3]);
        pen = {ox + v[2], oy + v[3]};
        break;
      case 'T': {
        if (!read(2)) return fail("smooth quadratic curveto needs x y");
        const bool chained = last == 'Q' || last == 'T';
        // The mirrored point is stored, so a run of T commands continues from one to the next.
        // Without a quadratic before it, the control point is the pen and the curve is a straight
        // line.
        lastControl = chained ? Point{2 * pen.x - lastControl.x, 2 * pen.y - lastControl.y} : pen;
        path.quadTo(lastControl.x, lastControl.y, ox + v[0], oy + v[1]);
        pen = {ox + v[0], oy + v[1]};
        break;
      }
      case 'A': {
        bool large = false, sweep = false;
        if (!read(3) || !r.flag(&large) || !r.flag(&sweep) || !r.number(&v[3]) || !r.number(&v[4])) {
          return fail("arc needs rx ry angle large-arc sweep x y");
        }
        const Point to{ox + v[3], oy + v[4]};
        appendSvgArc(path, pen, v[0], v[1], v[2], large, sweep, to);
        pen = to;
        break;
      }
      case 'Z':
        path.close();
        // A relative command after the close counts from the start of the subpath.
        pen = start;
        break;
      default:
        return fail(std::string("unknown command '") + cmd + "'");
    }
    last = up;
  }
  out.commands.insert(out.commands.end(), path.commands.begin(), path.commands.end());
  return true;
}

}  // namespace rt
