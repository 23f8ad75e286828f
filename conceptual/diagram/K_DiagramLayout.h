#pragma once
// The relation lines of a whole conceptual diagram, laid out in two passes: every line end is
// registered with the stations of its entity, every entity spreads its stations, then every
// relation routes and draws its lines from the spread points. Messages found on the way are
// collected, each once, for the caller to show after the layout; nothing is shown from here.
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "conceptual/diagram/K_IdIndex.h"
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

// The stations of the entities by number, one set per number in the order the numbers first
// appear in the entity list, side by side in memory: the layout walks them all in that order.
class CStationsById {
 public:
  using value_type = std::pair<const std::int32_t, CStations>;
  using const_iterator = std::vector<value_type>::const_iterator;

  // Empty stations for each distinct number of ids; whether no number was given twice.
  bool Assign(const std::vector<std::int32_t>& ids);
  void clear() { Assign({}); }

  std::size_t size() const { return Items.size(); }
  const_iterator begin() const { return Items.begin(); }
  const_iterator end() const { return Items.end(); }
  const_iterator find(std::int32_t id) const {
    const std::int32_t p = Index.Find(id);
    return p < 0 ? end() : begin() + p;
  }
  std::size_t count(std::int32_t id) const { return Index.Find(id) < 0 ? 0 : 1; }
  // Throws std::out_of_range for a number without stations.
  const CStations& at(std::int32_t id) const;

  // The place of a number's stations, or -1, and the stations at a place.
  std::int32_t Position(std::int32_t id) const { return Index.Find(id); }
  CStations& AtPosition(std::int32_t position) { return Items[static_cast<std::size_t>(position)].second; }

 private:
  std::vector<value_type> Items;
  CIdIndex Index;
};

struct TDiagramLayout {
  // Binary relations in list order, then ternary ones.
  std::vector<TRelationLines> Relations;
  CStationsById Stations;
  QList<TLayoutMessage> Messages;
};

// A self relation whose corner is outside 1 to 4 is set to corner 1 in the model.
TDiagramLayout Relayout(CModell& model, std::int32_t notation, const TextMeasurer& measurer, TLayoutMode mode,
                        const TLayoutPositions& positions = ModelPositions());

}  // namespace K
