#pragma once
// The relation lines of a conceptual diagram kept between frames. A full layout costs the whole
// model; a moved or resized box or diamond changes only the stations of the entities its lines
// meet, so only those entities and the relations that end on them are laid out again. The result
// is always the one a full Relayout of the same model would give.
//
// Changes are marked as they happen and laid out by Update, which the view calls before it
// draws. Adding or deleting objects, a zoom step, a show option or a font step must be marked
// with MarkAll before the next Update: the cache keeps pointers to the model's objects.
#include <QList>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "conceptual/diagram/K_DiagramLayout.h"

namespace K {

class CDiagramLayoutCache {
 public:
  explicit CDiagramLayoutCache(const TextMeasurer& measurer, TLayoutMode mode = TLayoutMode::Screen,
                               TLayoutPositions positions = ModelPositions());
  ~CDiagramLayoutCache();
  CDiagramLayoutCache(const CDiagramLayoutCache&) = delete;
  CDiagramLayoutCache& operator=(const CDiagramLayoutCache&) = delete;

  // The model and the notation code to lay out; a change marks everything.
  void setModel(CModell* model);
  void setNotation(std::int32_t code);

  void MarkAll();
  // An entity's box moved, was resized or renamed.
  void MarkEntity(std::int32_t entityId);
  // A diamond moved or was resized, or a relation's ends, cardinalities or weak flag changed
  // (binary or ternary).
  void MarkRelation(std::int32_t relationId);
  bool isDirty() const;

  // Lays out what is marked and gives the numbers of the relations whose lines may have
  // changed (all of them after a full layout).
  std::vector<std::int32_t> Update();

  // The layout as of the last Update.
  const TDiagramLayout& Layout() const { return Out; }
  const TRelationLines* Lines(std::int32_t relationId) const;

  // The messages of the layouts since the last call that the layout before each had not
  // found, each once; to be shown by the caller after the layout.
  QList<TLayoutMessage> TakeMessages();

 private:
  struct EntitySlot;
  struct RelationSlot;
  struct Registration;

  void layoutAll();
  // Whether the model still holds the indexed objects in their order.
  bool sameObjects() const;
  // Lays everything out over the index; false, with the layout unfinished, when an object's
  // number no longer matches the index.
  bool layoutIndexed();
  void layoutMarked(std::vector<std::int32_t>& changed);
  // Sets changed to the numbers of all relations.
  void allRelations(std::vector<std::int32_t>& changed) const;
  void buildIndex();
  // The entity's slot, or -1.
  std::int32_t entitySlot(std::int32_t id) const;
  // Reads the relation's ends and diamond and registers its line ends (the first pass).
  void registerRelation(std::int32_t slot);
  // Collects the entity's registrations in relation order and spreads them.
  void distribute(std::int32_t slot);
  // Spreads the stations as registered; any: whether a line end was registered.
  void spread(std::int32_t slot, bool any);
  // Routes and draws the relation from the spread stations (the second pass).
  void draw(std::int32_t slot);
  void collectMessages();
  // The distinct entity slots of a relation's ends.
  struct EndSet {
    std::array<std::int32_t, 3> Slots{};
    std::int32_t Count = 0;
    bool contains(std::int32_t slot) const {
      for (std::int32_t i = 0; i < Count; ++i) {
        if (Slots[static_cast<std::size_t>(i)] == slot) return true;
      }
      return false;
    }
  };
  void setIncidence(std::int32_t relation, const EndSet& before);

  const TextMeasurer& Measurer;
  const TLayoutMode Mode;
  const TLayoutPositions Positions;
  CModell* Model = nullptr;
  std::int32_t NotationCode = 1;
  std::unique_ptr<CNotation> Notation;

  TDiagramLayout Out;
  std::vector<EntitySlot> Entities;
  std::vector<RelationSlot> Relations;
  CIdIndex EntityById;
  CIdIndex RelationById;
  // Objects sharing a number defeat the indexes; such a model is always laid out in full.
  bool FullOnly = false;
  std::int32_t EntityCount = -1;
  std::int32_t RelationCount = -1;
  std::int32_t TernaryCount = -1;

  bool AllMarked = true;
  std::vector<std::int32_t> MarkedEntities;
  std::vector<std::int32_t> MarkedRelations;
  // Entities whose stations warn, by slot, and relations that miss an entity.
  std::set<std::int32_t> Warning;
  std::int32_t BinaryMissing = 0;
  std::int32_t TernaryMissing = 0;
  std::uint32_t Generation = 0;

  // Line ends of one relation while it registers them, one per distinct entity.
  std::array<CStations, 3> Scratch;
  // Entities that received a line end during a full layout, by slot.
  std::vector<bool> Registered;
  QList<TLayoutMessage> Previous;
  QList<TLayoutMessage> Pending;
};

}  // namespace K
