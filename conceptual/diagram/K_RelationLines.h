#pragma once
// Routing of binary relation lines: from a corner of the relation's diamond out
// and over to the connection point on each entity box, with the end marks of
// the notation. Pure geometry: boxes, cardinalities and the notation go in;
// segments and labels come out. Pass 1 only registers the line ends with the
// boxes' stations; pass 0 reads the spread points back and draws.
#include <cstdint>

#include "conceptual/diagram/K_Notation.h"
#include "conceptual/diagram/K_Stations.h"
#include "platform/TextMeasurer.h"

namespace K {

// Registers (pass 1) or draws (pass 0) the half line from the diamond to entity
// e. isLeft: e is the left one of the two, so the line leaves the diamond's
// left corner. other decides the line style, own the marks at e. Nothing
// happens under a notation that draws no lines.
void DrawHalfLine(const TNotation& notation, const TextMeasurer& measurer, const TStationBox& e, CStations& stations,
                  const TStationBox& diamond, std::int32_t relationId, std::int32_t otherCardinality,
                  std::int32_t ownCardinality, bool isLeft, std::int32_t pass, TLineDrawing& out);

// One binary relation between two different entities: the parent's half line,
// then the child's. With equal Left values the child counts as the left one.
struct TBinaryLine {
  TStationBox Parent;
  TStationBox Child;
  TStationBox Diamond;
  std::int32_t RelationId = 0;
  std::int32_t ParentCardinality = 0;
  std::int32_t ChildCardinality = 3;
};
void DrawRelation(const TNotation& notation, const TextMeasurer& measurer, const TBinaryLine& line,
                  CStations& parentStations, CStations& childStations, std::int32_t pass, TLineDrawing& out);

// A relation from an entity to itself (pass 0 only; stations are not used): two
// paths from the diamond's corners around the box corner, marks at the point
// where the child's path ends. A corner outside 1 to 4 is written back as 1.
void DrawSelfRelation(const TNotation& notation, const TextMeasurer& measurer, const TStationBox& e,
                      const TStationBox& diamond, std::int32_t& corner, std::int32_t parentCardinality,
                      std::int32_t childCardinality, TLineDrawing& out);

// One participant of a ternary relation. A participant without an entity has no
// box and takes no part in the choice of directions.
struct TTernaryEnd {
  const TStationBox* Box = nullptr;
  CStations* Stations = nullptr;
  std::int32_t Cardinality = 0;
};

// Directions of a ternary line, as seen from the diamond.
enum TTernarySide : std::int32_t { kAbove = 1, kRightOf = 2, kBelow = 3, kLeftOf = 4 };

// One ternary line to entity e from the diamond's corner facing side.
void DrawTernaryLine(const TNotation& notation, const TextMeasurer& measurer, const TStationBox& e, CStations& stations,
                     const TStationBox& diamond, std::int32_t relationId, std::int32_t cardinality, TTernarySide side,
                     std::int32_t pass, TLineDrawing& out);

// The lines of a ternary relation: the participant furthest in each direction
// gets a line when it lies clear of the diamond there; one that is furthest in
// two directions, with the diamond clear on all four sides, keeps only the line
// with the larger gap.
void DrawTernaryRelation(const TNotation& notation, const TextMeasurer& measurer, const TTernaryEnd (&ends)[3],
                         const TStationBox& diamond, std::int32_t relationId, std::int32_t pass, TLineDrawing& out);

}  // namespace K
