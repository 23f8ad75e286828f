#pragma once
// The relation lines of a whole conceptual diagram, laid out in two passes: every line end is
// registered with the stations of its entity, every entity spreads its stations, then every
// relation routes and draws its lines from the spread points. Messages found on the way are
// collected, each once, for the caller to show after the layout; nothing is shown from here.
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "conceptual/diagram/K_Notation.h"
#include "conceptual/diagram/K_Stations.h"
#include "platform/Colors.h"
#include "platform/TextMeasurer.h"

namespace K {

class CEntity;
class CModell;
class CRelationBase;

struct TLayoutMessage {
  QString Caption;
  QString Text;
  bool operator==(const TLayoutMessage&) const = default;
};

// What the lookup of a relation's entity reports when the entity does not exist.
TLayoutMessage MissingEntityMessage();

// The lines of one relation and the colour they are drawn in.
struct TRelationLines {
  std::int32_t RelationId = 0;
  bool Ternary = false;
  TColor Pen = clr::Black;
  TLineDrawing Lines;
};

// Where boxes and diamonds stand as shown. By default the boxes' and diamonds' shown positions
// and sizes.
struct TLayoutPositions {
  std::function<TStationBox(const CEntity&)> Entity;
  std::function<TStationBox(const CRelationBase&)> Diamond;
};
TLayoutPositions ModelPositions();

// On screen every line end takes part in the spreading; in the picture ternary lines are drawn
// in the second pass only and so start from the middles of the sides.
enum class TLayoutMode { Screen, Picture };

struct TDiagramLayout {
  // Binary relations in list order, then ternary ones.
  std::vector<TRelationLines> Relations;
  std::unordered_map<std::int32_t, CStations> Stations;
  QList<TLayoutMessage> Messages;
};

// A self relation whose corner is outside 1 to 4 is set to corner 1 in the model.
TDiagramLayout Relayout(CModell& model, std::int32_t notation, const TextMeasurer& measurer, TLayoutMode mode,
                        const TLayoutPositions& positions = ModelPositions());

}  // namespace K
