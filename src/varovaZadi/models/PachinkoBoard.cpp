/*
 * Moves the pachinko ball frame by frame against line segments and round bumpers. A step adds
 * gravity, then runs the ramp pass and the bumper pass in that order; both change the ball in
 * place and add to the same PachinkoHits, so the bumpers meet the position and velocity that the
 * ramps left. Walls have to be added before bars, because wallCount turns a segment's index into a
 * bar's index.
 */
#include "varovaZadi/models/PachinkoBoard.h"

#include <cmath>

namespace varovaZadi {

namespace {

using pachinko::Topping;

double dot(double ax, double ay, double bx, double by) { return ax * bx + ay * by; }

// Scales the velocity's component along the unit direction (nx, ny) by
// `factor`, keeping the component across it.
void scaleAlong(PachinkoBall& ball, double nx, double ny, double factor) {
  const double along = dot(ball.speedX, ball.speedY, nx, ny);
  // Adding (factor - 1) times the component leaves factor times it: straight down at 10 with
  // factor -0.5, the change is -15 and the result -5. The component is read before either speed is
  // written.
  ball.speedX += (factor - 1) * along * nx;
  ball.speedY += (factor - 1) * along * ny;
}

}  // namespace

const PachinkoBumperType& PachinkoBoard::bumperType(Topping topping) {
  // Light toppings swallow most of the ball's speed; the peppers return
  // almost all of it.
  static const PachinkoBumperType rows[] = {
      {.topping = Topping::olive, .mass = 2, .sound = "grabtopping.wav"},
      {.topping = Topping::mushroom, .mass = 10, .sound = "grabtopping.wav"},
      {.topping = Topping::sausage, .mass = 30, .sound = "droptopping.wav"},
      {.topping = Topping::pepperoni, .mass = 40, .sound = "boing.wav"},
      {.topping = Topping::pepper, .mass = 50, .sound = "boing.wav"},
      {.topping = Topping::onion, .mass = 36, .sound = "droptopping.wav"},
  };
  // The topping's numeric value is the index, so the rows must stand in the order of the enum; the
  // topping field is not checked here.
  return rows[static_cast<size_t>(topping)];
}

// Any mass above 1 gives a negative factor, which turns the ball round: 2 gives -1/3, 50 gives
// about -0.96. A mass of 1 would stop it dead along the line of impact.
double PachinkoBoard::bounceFactor(double mass) { return (1 - mass) / (1 + mass); }

PachinkoBoard PachinkoBoard::forLevel(int level) {
  PachinkoBoard board;
  board.addWalls();
  const pachinko::Level& layout = pachinko::level(level);
  for (const pachinko::Bar& bar : layout.bars) board.addBar(bar);
  for (const pachinko::BumperSpot& spot : layout.bumpers) board.addBumper(spot);
  return board;
}

void PachinkoBoard::addWalls() {
  const auto points = pachinko::wallPoints();
  // Neighbouring points are joined into one chain, so n points give n - 1 segments, and an empty
  // or single-point list gives none.
  for (size_t i = 1; i < points.size(); ++i) {
    ramps.emplace_back(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, DEFAULT_RAMP_DECAY);
  }
  // Counts everything in ramps so far, so a bar added earlier would pass for a wall and shift the
  // bar indices reported in hits.
  wallCount = static_cast<int>(ramps.size());
}

void PachinkoBoard::addBar(const pachinko::Bar& bar) {
  ramps.emplace_back(bar.x1, bar.y1, bar.x2, bar.y2, DEFAULT_RAMP_DECAY, true);
}

void PachinkoBoard::addBumper(const pachinko::BumperSpot& spot) {
  bumpers.push_back({.topping = spot.topping, .x = spot.x, .y = spot.y});
}

std::vector<PachinkoPoint> PachinkoBoard::getSingleRampIntersectionArray(double x, double y, const Ramp& ramp) {
  // Puts the segment's point at u, 0 at the first end and 1 at the second, into the circle's
  // equation and solves a * u * u + b * u + c = 0.
  const double dx = ramp.x2 - ramp.x1, dy = ramp.y2 - ramp.y1;
  const double fx = ramp.x1 - x, fy = ramp.y1 - y;
  const double a = dot(dx, dy, dx, dy);
  const double b = 2 * dot(dx, dy, fx, fy);
  const double c = dot(fx, fy, fx, fy) - BALL_RADIUS * BALL_RADIUS;
  const double discriminant = b * b - 4 * a * c;
  // A line that only touches the circle is no hit.
  if (!(discriminant > 0) || a == 0) return {};
  const double root = std::sqrt(discriminant);
  const double u1 = (-b + root) / (2 * a);
  const double u2 = (-b - root) / (2 * a);
  const auto at = [&](double u) { return PachinkoPoint{ramp.x1 + u * dx, ramp.y1 + u * dy}; };
  const auto outside = [](double u) { return u < 0 || u > 1; };
  if (outside(u1) && outside(u2)) {
    // Both crossings lie beyond the same end, so the circle meets only the line's extension.
    // Otherwise they lie beyond opposite ends.
    if ((u1 < 0 && u2 < 0) || (u1 > 1 && u2 > 1)) return {};
    // The whole segment lies inside the circle.
    return {at(0), at(1)};
  }
  std::vector<PachinkoPoint> points;
  // Since a is positive, u2 is the smaller root and the points come out in order from the first
  // end. With u2 = -0.1 and u1 = 0.2 only u1 counts, which callers read as a corner hit.
  if (u2 > 0 && u2 <= 1) points.push_back(at(u2));
  if (u1 > 0 && u1 <= 1) points.push_back(at(u1));
  return points;
}

double PachinkoBoard::leastSideways(double speedX) {
  // Speeds of exactly 0.1 either way pass unchanged; 0.04 becomes 0.1 and -0.04 becomes -0.1.
  if (speedX > -LEAST_SIDEWAYS_SPEED && speedX < LEAST_SIDEWAYS_SPEED) {
    return speedX >= 0 ? LEAST_SIDEWAYS_SPEED : -LEAST_SIDEWAYS_SPEED;
  }
  return speedX;
}

PachinkoHits PachinkoBoard::step(PachinkoBall& ball, int gameTimer) {
  ball.speedY += GRAVITY;
  // Only the fall is capped: 19.5 grows to 20.5 and is cut to 20, while an upward speed has no
  // limit here.
  if (ball.speedY > TERMINAL_VELOCITY) ball.speedY = TERMINAL_VELOCITY;
  return checkForCollisions(ball, gameTimer);
}

PachinkoHits PachinkoBoard::checkForCollisions(PachinkoBall& ball, int gameTimer) {
  PachinkoHits hits;
  hits.ramp = checkIntersectingRamps(ball, hits);
  hits.bumper = checkIntersectingBumpers(ball, gameTimer, hits);
  if (!hits.ramp && !hits.bumper) {
    ball.x += ball.speedX;
    ball.y += ball.speedY;
  }
  return hits;
}

bool PachinkoBoard::checkIntersectingRamps(PachinkoBall& ball, PachinkoHits& hits) const {
  // Where the ball would be after this frame's move; a hit moves it.
  double qx = ball.x + ball.speedX, qy = ball.y + ball.speedY;
  bool hit = false;
  // Each hit corrects qx and qy, and later segments are tested against the corrected place, so one
  // frame can hit several and their order matters.
  for (size_t i = 0; i < ramps.size(); ++i) {
    const Ramp& ramp = ramps[i];
    const std::vector<PachinkoPoint> points = getSingleRampIntersectionArray(qx, qy, ramp);
    if (points.size() == 1) {
      // A corner: back along the motion until the end is just outside.
      const bool firstEnd = std::hypot(qx - ramp.x1, qy - ramp.y1) <= BALL_RADIUS;
      const double ex = firstEnd ? ramp.x1 : ramp.x2, ey = firstEnd ? ramp.y1 : ramp.y2;
      const double angle = std::atan2(ball.speedY, ball.speedX);
      const double dx = std::cos(angle), dy = std::sin(angle);
      // The ray leaves the end that lies inside the circle and runs along the motion to the rim.
      // Backing the ball up by that distance brings the rim to the end, and PUSH_GAP adds
      // clearance: 5 to the rim means 7 back.
      const Ramp ray(ex, ey, ex + CAST_LENGTH * dx, ey + CAST_LENGTH * dy, 0);
      const std::vector<PachinkoPoint> exit = getSingleRampIntersectionArray(qx, qy, ray);
      if (exit.size() != 1) continue;
      const double s = std::hypot(exit[0].x - ex, exit[0].y - ey) + PUSH_GAP;
      qx -= s * dx;
      qy -= s * dy;
      ball.x = qx;
      ball.y = qy;
      hit = true;
      if (ramp.isFloating) hits.bars.push_back(static_cast<int>(i) - wallCount);
      const double lx = exit[0].x - qx, ly = exit[0].y - qy;
      const double line = std::hypot(lx, ly);
      // With a corner mass of 2 the speed along this line is reversed and cut to a third, while
      // the speed across it stays. A zero length has no direction and is skipped.
      if (line > 0) scaleAlong(ball, lx / line, ly / line, bounceFactor(CORNER_MASS));
      ball.speedX = leastSideways(ball.speedX);
    } else if (points.size() == 2) {
      // The face: put back touching the segment's line, on the side the ball
      // stood on before the move.
      const double mx = (points[0].x + points[1].x) / 2, my = (points[0].y + points[1].y) / 2;
      const double lx = ramp.getLeftX(), ly = ramp.getLeftY(), rx = ramp.getRightX(), ry = ramp.getRightY();
      const double span = std::hypot(rx - lx, ry - ly);
      double nx = (ry - ly) / span, ny = -(rx - lx) / span;
      // Judged from ball.x and ball.y, not qx and qy, so a ball whose move carried its centre over
      // the line is still put back on the side it came from. On a level segment a ball below gives
      // a positive value and flips the normal downward.
      const double side = (rx - lx) * (ball.y - ly) - (ry - ly) * (ball.x - lx);
      if (side >= 0) {
        nx = -nx;
        ny = -ny;
      }
      qx = mx + BALL_RADIUS * nx;
      qy = my + BALL_RADIUS * ny;
      ball.x = qx;
      ball.y = qy;
      hit = true;
      if (ramp.isFloating) hits.bars.push_back(static_cast<int>(i) - wallCount);
      const double angle = ramp.getAngle();
      const double c = std::cos(angle), s = std::sin(angle);
      // Turns the velocity into the segment's own axes, keeps the part along it, reverses and
      // damps the part across it, then turns it back. On a level segment with decay 0.5, a speedY
      // of 8 becomes -4.
      const double along = ball.speedX * c + ball.speedY * s;
      const double across = -ramp.decay * (ball.speedY * c - ball.speedX * s);
      ball.speedX = along * c - across * s;
      ball.speedY = along * s + across * c;
    }
  }
  return hit;
}

bool PachinkoBoard::checkIntersectingBumpers(PachinkoBall& ball, int gameTimer, PachinkoHits& hits) {
  bool hit = false;
  for (size_t j = 0; j < bumpers.size(); ++j) {
    const PachinkoBumper& bumper = bumpers[j];
    const PachinkoBumperType& type = bumperType(bumper.topping);
    const double reach = BALL_RADIUS + pachinko::look(bumper.topping).radius;
    const double px = ball.x - bumper.x, py = ball.y - bumper.y;
    const double g = dot(ball.speedX, ball.speedY, ball.speedX, ball.speedY);
    // A ball at rest sweeps no path, and g is the divisor below.
    if (g == 0) continue;
    const double h = 2 * dot(px, py, ball.speedX, ball.speedY);
    const double k = dot(px, py, px, py) - reach * reach;
    const double discriminant = h * h - 4 * g * k;
    if (discriminant < 0) continue;
    const double root = std::sqrt(discriminant);
    // The times, as fractions of this frame's move, at which the ball's centre is exactly reach
    // away from the bumper's. Only times after 0 and up to 1 count as a hit.
    const double t1 = (-h + root) / (2 * g), t2 = (-h - root) / (2 * g);
    const auto within = [](double t) { return t > 0 && t <= 1; };
    if (!within(t1) && !within(t2)) continue;
    // Straight out from the bumper's centre, clear of touching.
    const double distance = std::hypot(px, py);
    // The direction comes from where the ball stands now, not from the point of contact. If the
    // centres coincide there is no direction, so the ball goes straight up.
    const double nx = distance > 0 ? px / distance : 0, ny = distance > 0 ? py / distance : -1;
    ball.x = bumper.x + (reach + PUSH_GAP) * nx;
    ball.y = bumper.y + (reach + PUSH_GAP) * ny;
    scaleAlong(ball, nx, ny, bounceFactor(type.mass));
    ball.speedX = leastSideways(ball.speedX);
    hit = true;
    hits.bumpers.push_back(static_cast<int>(j));
    // No bumper sounds on the frame after one that did.
    if (lastPlayedSoundOnFrame < gameTimer - 1) {
      hits.sounds.push_back(type.sound);
      // Also silences further bumpers hit in this same frame. After a sound on frame 10, frame 11
      // is silent and 12 may sound again.
      lastPlayedSoundOnFrame = gameTimer;
    }
  }
  return hit;
}

}  // namespace varovaZadi
