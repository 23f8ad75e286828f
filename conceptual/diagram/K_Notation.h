#pragma once
// The end marks of relation lines in the project's notation. The routing draws
// the line itself; a notation object says how far apart line ends sit on a box
// side, whether a half line is solid, and adds the marks at the end of a line
// on an entity box: crow's foot (1), Chen's texts (2) or Martin's bars, circles
// and crow's feet (3).
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "conceptual/diagram/K_Stations.h"
#include "frame/Records.h"
#include "platform/TextMeasurer.h"

namespace K {

// Segments and labels of one line, stored relative to the drawing origin.
struct TLineDrawing {
  std::int64_t OriginX = 0;
  std::int64_t OriginY = 0;
  QList<TRelationGraphicRec> Segments;
  QList<TRelationGraphicRecText> Labels;

  void addSegment(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, bool solid, bool ellipse = false);
  void addLabel(std::int64_t x, std::int64_t y, const QString& text);
  void clear() {
    Segments.clear();
    Labels.clear();
  }
};

// Cardinality codes: 0 "c", 1 "1", 2 "cn", 3 "n"; any other code is neither optional nor many.
bool IsOptional(std::int32_t cardinality);
bool IsMany(std::int32_t cardinality);
// The label of a code; "?" for a code outside 0 to 3.
QString CardinalityText(std::int32_t cardinality);

// The font of Chen's cardinality texts: not zoomed, whatever the diagram's zoom.
TFontSpec ChenFont();

// One end of a line on an entity box: the point on the border and the side it lies on.
struct TLineEndMark {
  std::int64_t x = 0;
  std::int64_t y = 0;
  TStationSide side = kStationTop;
  // The cardinality shown at this end.
  std::int32_t cardinality = 0;
  // The style of the line (crow's feet follow it; bars and circles are always solid).
  bool solid = true;
  // A text on the top side stands one pixel lower for these ends.
  bool raisedLess = false;
};

class CNotation {
 public:
  virtual ~CNotation() = default;
  virtual std::int32_t getCode() const = 0;
  // The distance between neighbouring line ends on a box side.
  virtual std::int32_t StationSpacing() const { return 15; }
  // Whether a half line is solid, given the cardinality that decides it (the
  // opposite end's for a binary relation, the participant's own for a ternary one).
  virtual bool isSolid(std::int32_t cardinality) const { return !IsOptional(cardinality); }
  // Whether a crow's foot is drawn for the cardinality.
  virtual bool drawsMany(std::int32_t cardinality) const { return IsMany(cardinality); }
  // Appends the marks of one line end.
  virtual void AddMarks(const TLineEndMark& end, const TextMeasurer& measurer, TLineDrawing& out) const = 0;

 protected:
  static void AddCrowsFoot(const TLineEndMark& end, TLineDrawing& out);
  static void AddBar(const TLineEndMark& end, TLineDrawing& out);
  static void AddCircle(const TLineEndMark& end, TLineDrawing& out);
};

// The notation of a project code: nullptr for 0, which draws and registers
// nothing; 2 Chen, 3 Martin, any other code crow's foot.
std::unique_ptr<CNotation> MakeNotation(std::int32_t code);

}  // namespace K
