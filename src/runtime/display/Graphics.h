#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

struct GradientStop {
  double ratio = 0;       // 0..1 along the gradient
  uint32_t color = 0;     // 0xRRGGBB
  double alpha = 1;
};

enum class FillKind { Solid, Linear, Radial };
enum class SpreadMethod { Pad, Reflect, Repeat };

// A fill. Gradients are defined in gradient space: a linear one runs from
// x = -1 to x = 1, a radial one from the centre to radius 1 (its focus at
// focalPoint * 1 along x); `matrix` maps gradient space into the shape's.
struct FillStyle {
  FillKind kind = FillKind::Solid;
  uint32_t color = 0;
  double alpha = 1;
  std::vector<GradientStop> stops;
  Matrix matrix;
  SpreadMethod spread = SpreadMethod::Pad;
  double focalPoint = 0;

  static FillStyle solid(uint32_t rgb, double alpha = 1) { return {FillKind::Solid, rgb, alpha, {}, {}, {}, 0}; }
  friend bool operator==(const FillStyle&, const FillStyle&) = default;
};

enum class JointStyle { Round, Miter, Bevel };
enum class CapsStyle { Round, None, Square };

struct StrokeStyle {
  double width = 1;       // 0 draws a hairline
  uint32_t color = 0;
  double alpha = 1;
  JointStyle joints = JointStyle::Round;
  CapsStyle caps = CapsStyle::Round;
  double miterLimit = 3;
  bool scaleWithObject = true;  // false: the width stays in device pixels
  friend bool operator==(const StrokeStyle&, const StrokeStyle&) = default;
};

struct PathCommand {
  enum class Op { MoveTo, LineTo, QuadTo, CubicTo, Close };
  Op op = Op::MoveTo;
  Point c1;   // first control point (QuadTo, CubicTo)
  Point c2;   // second control point (CubicTo)
  Point to;
  friend bool operator==(const PathCommand&, const PathCommand&) = default;
};

enum class FillRule { NonZero, EvenOdd };

// One filled and/or stroked outline, drawn in order with its siblings.
struct VectorPath {
  std::optional<FillStyle> fill;
  std::optional<StrokeStyle> stroke;
  FillRule fillRule = FillRule::NonZero;
  std::vector<PathCommand> commands;

  void moveTo(double x, double y) { commands.push_back({PathCommand::Op::MoveTo, {}, {}, {x, y}}); }
  void lineTo(double x, double y) { commands.push_back({PathCommand::Op::LineTo, {}, {}, {x, y}}); }
  void quadTo(double cx, double cy, double x, double y) {
    commands.push_back({PathCommand::Op::QuadTo, {cx, cy}, {}, {x, y}});
  }
  void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    commands.push_back({PathCommand::Op::CubicTo, {c1x, c1y}, {c2x, c2y}, {x, y}});
  }
  void close() { commands.push_back({PathCommand::Op::Close, {}, {}, {}}); }
  // Closed sub-paths for the usual figures, as curves (so the renderer sees only commands).
  void addRect(double x, double y, double w, double h);
  void addRoundRect(double x, double y, double w, double h, double rx, double ry);
  void addEllipse(double cx, double cy, double rx, double ry);
  void addCircle(double cx, double cy, double r) { addEllipse(cx, cy, r, r); }
};

// What a shape draws. Immutable once built: every instance of a library
// shape shares one, so a raster cache can key on its address.
struct VectorContent {
  std::vector<VectorPath> paths;
  // What went wrong while it was drawn by code (a path text that could not be
  // read, a point that is not a number): the faulty parts are left out, and
  // the library check reports these against the symbol that holds it.
  std::vector<std::string> problems;

  // The area covered, strokes included.
  Rect bounds() const;
  // Whether a point lies in a fill or on a stroke.
  bool hitTest(Point p) const;
};

// The drawing surface of a shape or sprite: either a shared library content,
// or content drawn at run time with the calls below. The first drawing call
// after a shared content was set starts from a private copy. `version` grows
// on every change, so caches know when to redraw.
class Graphics {
 public:
  Graphics() = default;
  explicit Graphics(std::shared_ptr<const VectorContent> shared) : content_(std::move(shared)) {}

  const std::shared_ptr<const VectorContent>& content() const { return content_; }
  void setContent(std::shared_ptr<const VectorContent> shared);
  uint64_t version() const { return version_; }
  bool empty() const { return !content_ || content_->paths.empty(); }

  void clear();
  // A width below 0 (or no call) means no stroke for what follows.
  void lineStyle(double width = -1, uint32_t color = 0, double alpha = 1, JointStyle joints = JointStyle::Round,
                 CapsStyle caps = CapsStyle::Round, double miterLimit = 3);
  void beginFill(uint32_t color, double alpha = 1);
  void beginGradientFill(FillKind kind, std::vector<GradientStop> stops, const Matrix& matrix,
                         SpreadMethod spread = SpreadMethod::Pad, double focalPoint = 0);
  void endFill();
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double cx, double cy, double x, double y);
  void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  void drawRect(double x, double y, double w, double h);
  void drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight = -1);
  void drawEllipse(double x, double y, double w, double h);  // the box's corner and size
  void drawCircle(double x, double y, double radius);

  Rect bounds() const { return content_ ? content_->bounds() : Rect{}; }
  bool hitTest(Point p) const { return content_ && content_->hitTest(p); }

 private:
  VectorContent& editable();
  VectorPath& openPath();
  void changed() { ++version_; }

  std::shared_ptr<const VectorContent> content_;
  std::shared_ptr<VectorContent> own_;  // same object as content_ once drawn into
  std::optional<FillStyle> fill_;
  std::optional<StrokeStyle> stroke_;
  bool pathOpen_ = false;
  Point pen_;
  uint64_t version_ = 0;
};

}  // namespace rt
