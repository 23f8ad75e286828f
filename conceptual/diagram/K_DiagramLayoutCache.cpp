/*
 * Keeps the relation lines of a diagram between updates and lays out again only what marks and
 * object counts call for. Update picks one of three paths: a full layout over a kept index of
 * entity and relation slots, a rebuilt index, or Relayout itself when object numbers repeat.
 * Otherwise only marked boxes and diamonds are handled. Each relation stores the line ends it
 * registered, so an entity's stations can be rebuilt without asking the model again. Each entity
 * keeps a sorted list of the relations that end on it. Messages go through collectMessages into
 * Pending until TakeMessages hands them out.
 */
#include "conceptual/diagram/K_DiagramLayoutCache.h"

#include <algorithm>
#include <array>

#include "conceptual/diagram/K_RelationLines.h"
#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_CRelation.h"
#include "conceptual/model/K_Modell.h"

namespace K {

// One line end as the first pass registered it with an entity side.
struct CDiagramLayoutCache::Registration {
  // Slot of the entity in Entities, not its object number.
  std::int32_t Entity = 0;
  TStationSide Side = kStationTop;
  TStation Station;
};

// Stations points into Out.Stations; buildIndex sets it again after each Assign, and the slot is
// only used between such rebuilds.
struct CDiagramLayoutCache::EntitySlot {
  const CEntity* Entity = nullptr;
  TStationBox Box;
  CStations* Stations = nullptr;
  // Relations with an end on this entity, by slot in layout order.
  std::vector<std::int32_t> Relations;
  // The messages of the entity's last spread, kept so collectMessages can combine all entities
  // without spreading again.
  QList<TLayoutMessage> Warnings;
  // Equals Generation once the entity is queued in the current layoutMarked, so it is queued only
  // once without clearing flags between runs.
  std::uint32_t Seen = 0;
};

// One binary or ternary relation, at the same place as its lines in Out.Relations.
struct CDiagramLayoutCache::RelationSlot {
  CRelationBase* Relation = nullptr;
  bool Ternary = false;
  TStationBox Diamond;
  // Entity slots of the ends (binary: parent, child), -1 where the entity is missing.
  std::array<std::int32_t, 3> Slots{-1, -1, -1};
  // The distinct entities of the ends that exist.
  CDiagramLayoutCache::EndSet Ends;
  // Set when any end's number has no entity slot; counted in BinaryMissing or TernaryMissing.
  bool Missing = false;
  // What the second pass needs of the relation, read with its ends so that drawing it again
  // does not go back to the model.
  bool Weak = false;
  // Read by registerRelation; layoutIndexed checks it against RelationById to catch a renumbered
  // relation.
  std::int32_t Id = 0;
  // Binary: parent, child, 0. Ternary: the cardinalities of ends 1 to 3.
  std::array<std::int32_t, 3> Cardinality{};
  // The line ends this relation gave its entities, per distinct entity and side from top to right;
  // distribute replays them.
  std::vector<Registration> Registrations;
  std::uint32_t Seen = 0;
  // Equals Generation once the relation is queued for redrawing in the current layoutMarked.
  std::uint32_t Drawn = 0;
};

CDiagramLayoutCache::CDiagramLayoutCache(const TextMeasurer& measurer, TLayoutMode mode, TLayoutPositions positions)
    : Measurer(measurer), Mode(mode), Positions(std::move(positions)) {}

CDiagramLayoutCache::~CDiagramLayoutCache() = default;

// Marks everything even when the same model is set again, since the slots hold pointers into it.
void CDiagramLayoutCache::setModel(CModell* model) {
  Model = model;
  MarkAll();
}

void CDiagramLayoutCache::setNotation(std::int32_t code) {
  // The same code keeps the cached layout valid.
  if (code == NotationCode) return;
  NotationCode = code;
  MarkAll();
}

void CDiagramLayoutCache::MarkAll() {
  AllMarked = true;
  MarkedEntities.clear();
  MarkedRelations.clear();
}

void CDiagramLayoutCache::MarkEntity(std::int32_t entityId) {
  // After MarkAll the next Update lays everything out anyway, so single marks are not kept.
  if (!AllMarked) MarkedEntities.push_back(entityId);
}

void CDiagramLayoutCache::MarkRelation(std::int32_t relationId) {
  if (!AllMarked) MarkedRelations.push_back(relationId);
}

bool CDiagramLayoutCache::isDirty() const {
  return AllMarked || !MarkedEntities.empty() || !MarkedRelations.empty();
}

// Relation slots and Out.Relations share one order, so the index found is the place of the lines;
// the pointer lasts only until the next Update rebuilds Out.
const TRelationLines* CDiagramLayoutCache::Lines(std::int32_t relationId) const {
  const std::int32_t r = RelationById.Find(relationId);
  return r < 0 ? nullptr : &Out.Relations[static_cast<std::size_t>(r)];
}

// Swapping leaves Pending empty, so each message is handed out once.
QList<TLayoutMessage> CDiagramLayoutCache::TakeMessages() {
  QList<TLayoutMessage> taken;
  taken.swap(Pending);
  return taken;
}

std::vector<std::int32_t> CDiagramLayoutCache::Update() {
  std::vector<std::int32_t> changed;
  // Without a model everything is dropped and left marked.
  if (!Model) {
    Out = TDiagramLayout{};
    Entities.clear();
    Relations.clear();
    EntityById.Clear();
    RelationById.Clear();
    MarkAll();
    return changed;
  }
  // Objects added or deleted without a mark still get a full layout when the counts show it.
  if (Model->getEntityCount() != EntityCount || Model->getRelationCount() != RelationCount ||
      Model->getTernaereRelationCount() != TernaryCount) {
    AllMarked = true;
  }
  const bool any = !MarkedEntities.empty() || !MarkedRelations.empty();
  // With FullOnly a mark cannot be resolved to one slot, so any mark means a full layout.
  if (AllMarked || (FullOnly && any)) {
    layoutAll();
    allRelations(changed);
  } else if (any) {
    layoutMarked(changed);
  }
  // Cleared after layoutMarked too, even when it fell back to a full layout.
  AllMarked = false;
  MarkedEntities.clear();
  MarkedRelations.clear();
  return changed;
}

// Rebuilds every slot and both indexes from the model, in model order: entities, then binary
// relations, then ternary ones.
void CDiagramLayoutCache::buildIndex() {
  Out = TDiagramLayout{};
  Entities.clear();
  Relations.clear();
  Warning.clear();
  BinaryMissing = 0;
  TernaryMissing = 0;
  Notation = MakeNotation(NotationCode);
  EntityCount = Model->getEntityCount();
  RelationCount = Model->getRelationCount();
  TernaryCount = Model->getTernaereRelationCount();

  std::vector<std::int32_t> ids(static_cast<std::size_t>(EntityCount));
  for (std::int32_t i = 0; i < EntityCount; ++i) {
    ids[static_cast<std::size_t>(i)] = Model->getEntityList()[i]->getObject_ID();
  }
  // Assign reports false when a number repeats, e.g. entity numbers 5, 7, 5; such a model is then
  // only laid out by Relayout.
  FullOnly = !EntityById.Assign(ids);
  Out.Stations.Assign(ids);
  Entities.resize(static_cast<std::size_t>(EntityCount));
  for (std::int32_t i = 0; i < EntityCount; ++i) {
    EntitySlot& slot = Entities[static_cast<std::size_t>(i)];
    slot.Entity = Model->getEntityList()[i];
    slot.Stations = &Out.Stations.AtPosition(Out.Stations.Position(ids[static_cast<std::size_t>(i)]));
  }
  Relations.resize(static_cast<std::size_t>(RelationCount + TernaryCount));
  Out.Relations.resize(Relations.size());
  // The same vector now takes the relation numbers, in slot order.
  ids.resize(Relations.size());
  for (std::int32_t i = 0; i < RelationCount + TernaryCount; ++i) {
    const bool ternary = i >= RelationCount;
    CRelationBase* r = ternary ? static_cast<CRelationBase*>(Model->getTernaereRelationList()[i - RelationCount])
                               : static_cast<CRelationBase*>(Model->getRelationList()[i]);
    ids[static_cast<std::size_t>(i)] = r->getObject_ID();
    RelationSlot& slot = Relations[static_cast<std::size_t>(i)];
    slot.Relation = r;
    slot.Ternary = ternary;
  }
  if (!RelationById.Assign(ids)) FullOnly = true;
}

// Compares pointers, so a replaced or reordered object fails even with equal counts; renumbering
// is caught later by layoutIndexed.
bool CDiagramLayoutCache::sameObjects() const {
  if (Model->getEntityCount() != EntityCount || Model->getRelationCount() != RelationCount ||
      Model->getTernaereRelationCount() != TernaryCount) {
    return false;
  }
  for (std::int32_t i = 0; i < EntityCount; ++i) {
    if (Entities[static_cast<std::size_t>(i)].Entity != Model->getEntityList()[i]) return false;
  }
  for (std::int32_t i = 0; i < RelationCount + TernaryCount; ++i) {
    const CRelationBase* r = i >= RelationCount ? static_cast<const CRelationBase*>(
                                                      Model->getTernaereRelationList()[i - RelationCount])
                                                : static_cast<const CRelationBase*>(Model->getRelationList()[i]);
    if (Relations[static_cast<std::size_t>(i)].Relation != r) return false;
  }
  return true;
}

void CDiagramLayoutCache::layoutAll() {
  // A zoom step or a show option leaves the objects as they are: the index stays, unless the
  // layout finds an object that changed its number.
  if (!FullOnly && !Entities.empty() && sameObjects()) {
    // The notation object is made anew from the code on every full layout over the kept index.
    Notation = MakeNotation(NotationCode);
    // An unfinished pass falls through to a rebuilt index, which lays out again from the start.
    if (layoutIndexed()) return;
  }
  buildIndex();
  if (!FullOnly) {
    layoutIndexed();
    return;
  }
  // Relayout fills Out itself, including its messages; collectMessages then only works out which
  // are new.
  Out = Relayout(*Model, NotationCode, Measurer, Mode, Positions);
  collectMessages();
}

bool CDiagramLayoutCache::layoutIndexed() {
  for (std::size_t e = 0; e < Entities.size(); ++e) {
    EntitySlot& slot = Entities[e];
    // An entity whose number now maps to another slot means the index is stale.
    if (entitySlot(slot.Entity->getObject_ID()) != static_cast<std::int32_t>(e)) return false;
    slot.Box = Positions.Entity(*slot.Entity);
    slot.Stations->ClearStations();
  }
  // Every relation registers its line ends straight with the stations of its entities, in
  // layout order as distribute would collect them; then every entity spreads its stations.
  std::vector<bool>& any = Registered;
  // Reused between layouts to avoid a new vector each time.
  any.assign(Entities.size(), false);
  for (std::size_t r = 0; r < Relations.size(); ++r) {
    registerRelation(static_cast<std::int32_t>(r));
    const RelationSlot& s = Relations[r];
    // Checked after registerRelation because Id is only read there.
    if (RelationById.Find(s.Id) != static_cast<std::int32_t>(r)) return false;
    for (const Registration& reg : s.Registrations) {
      const TStation& st = reg.Station;
      // Adding in relation slot order gives each entity the order distribute would produce from
      // its sorted relation list.
      Entities[static_cast<std::size_t>(reg.Entity)].Stations->addStation(reg.Side, st.x, st.y, st.owner, st.keyX,
                                                                           st.keyY);
      any[static_cast<std::size_t>(reg.Entity)] = true;
    }
  }
  // Every spread comes before any draw, since a relation draws from the spread stations at both of
  // its ends.
  for (std::size_t e = 0; e < Entities.size(); ++e) spread(static_cast<std::int32_t>(e), any[e]);
  for (std::size_t r = 0; r < Relations.size(); ++r) draw(static_cast<std::int32_t>(r));
  collectMessages();
  return true;
}

void CDiagramLayoutCache::layoutMarked(std::vector<std::int32_t>& changed) {
  // A new generation makes every Seen and Drawn mark stale at once.
  ++Generation;
  std::vector<std::int32_t> again;        // relations to register anew
  std::vector<std::int32_t> spread;       // entities to spread anew
  auto relation = [&](std::int32_t r) {
    RelationSlot& s = Relations[static_cast<std::size_t>(r)];
    if (s.Seen == Generation) return;
    s.Seen = Generation;
    again.push_back(r);
  };
  auto entity = [&](std::int32_t e) {
    EntitySlot& s = Entities[static_cast<std::size_t>(e)];
    if (s.Seen == Generation) return;
    s.Seen = Generation;
    spread.push_back(e);
  };
  auto full = [&] {
    layoutAll();
    allRelations(changed);
  };
  for (const std::int32_t id : MarkedEntities) {
    const std::int32_t e = entitySlot(id);
    // A number not in the index means objects changed without MarkAll, so everything is laid out
    // instead.
    if (e < 0) return full();
    EntitySlot& s = Entities[static_cast<std::size_t>(e)];
    // The box is read again, because the lines of every relation on the entity depend on it.
    s.Box = Positions.Entity(*s.Entity);
    entity(e);
    for (const std::int32_t r : s.Relations) relation(r);
  }
  for (const std::int32_t id : MarkedRelations) {
    const std::int32_t r = RelationById.Find(id);
    if (r < 0) return full();
    relation(r);
  }
  // A line end moves between entities and sides only with its relation; the entities that held
  // or now hold one of those ends are the ones to spread anew.
  for (const std::int32_t r : again) {
    // Queued both before and after, so an end moved from entity A to entity B spreads A without it
    // and B with it.
    for (const Registration& reg : Relations[static_cast<std::size_t>(r)].Registrations) entity(reg.Entity);
    registerRelation(r);
    for (const Registration& reg : Relations[static_cast<std::size_t>(r)].Registrations) entity(reg.Entity);
  }
  std::vector<std::int32_t> redraw;
  auto drawLater = [&](std::int32_t r) {
    RelationSlot& s = Relations[static_cast<std::size_t>(r)];
    if (s.Drawn == Generation) return;
    s.Drawn = Generation;
    redraw.push_back(r);
  };
  // Re-registered relations come first, then every relation on a re-spread entity, since its
  // stations may have shifted.
  for (const std::int32_t r : again) drawLater(r);
  for (const std::int32_t e : spread) {
    distribute(e);
    for (const std::int32_t r : Entities[static_cast<std::size_t>(e)].Relations) drawLater(r);
  }
  for (const std::int32_t r : redraw) {
    // A copy, because draw overwrites the lines in place; only a change of pen, segments or labels
    // is reported.
    const TRelationLines before = Out.Relations[static_cast<std::size_t>(r)];
    draw(r);
    const TRelationLines& after = Out.Relations[static_cast<std::size_t>(r)];
    if (after.Pen != before.Pen || after.Lines.Segments != before.Lines.Segments ||
        after.Lines.Labels != before.Lines.Labels) {
      changed.push_back(after.RelationId);
    }
  }
  collectMessages();
}

void CDiagramLayoutCache::allRelations(std::vector<std::int32_t>& changed) const {
  changed.clear();
  changed.reserve(Out.Relations.size());
  for (const TRelationLines& r : Out.Relations) changed.push_back(r.RelationId);
}

std::int32_t CDiagramLayoutCache::entitySlot(std::int32_t id) const { return EntityById.Find(id); }

// Keeps each entity's relation list sorted by slot: the relation leaves entities that are no
// longer an end and joins new ones; entities in both lists stay as they are.
void CDiagramLayoutCache::setIncidence(std::int32_t relation, const EndSet& before) {
  const EndSet& now = Relations[static_cast<std::size_t>(relation)].Ends;
  for (std::int32_t i = 0; i < before.Count; ++i) {
    const std::int32_t e = before.Slots[static_cast<std::size_t>(i)];
    if (now.contains(e)) continue;
    std::vector<std::int32_t>& list = Entities[static_cast<std::size_t>(e)].Relations;
    const auto it = std::lower_bound(list.begin(), list.end(), relation);
    if (it != list.end() && *it == relation) list.erase(it);
  }
  for (std::int32_t i = 0; i < now.Count; ++i) {
    const std::int32_t e = now.Slots[static_cast<std::size_t>(i)];
    if (before.contains(e)) continue;
    std::vector<std::int32_t>& list = Entities[static_cast<std::size_t>(e)].Relations;
    const auto it = std::lower_bound(list.begin(), list.end(), relation);
    if (it == list.end() || *it != relation) list.insert(it, relation);
  }
}

void CDiagramLayoutCache::registerRelation(std::int32_t index) {
  RelationSlot& s = Relations[static_cast<std::size_t>(index)];
  s.Diamond = Positions.Diamond(*s.Relation);
  s.Registrations.clear();
  // Kept to update incidence once the new ends are known.
  const EndSet before = s.Ends;
  s.Ends = EndSet{};
  const bool wasMissing = s.Missing;
  const std::int32_t count = s.Ternary ? 3 : 2;
  std::array<std::int32_t, 3> ids{0, 0, 0};
  s.Id = s.Relation->getObject_ID();
  if (s.Ternary) {
    const auto& t = static_cast<const CTernaereRelation&>(*s.Relation);
    for (std::int32_t i = 0; i < 3; ++i) {
      ids[static_cast<std::size_t>(i)] = t.getEntity_ID(i + 1);
      s.Cardinality[static_cast<std::size_t>(i)] = t.getCardinality(i + 1);
    }
  } else {
    const auto& r = static_cast<const CRelation&>(*s.Relation);
    ids[0] = r.getParentEntity_ID();
    ids[1] = r.getChildEntity_ID();
    s.Cardinality = {r.getParentCardinality(), r.getChildCardinality(), 0};
    s.Weak = r.getWeakRelation();
  }
  s.Missing = false;
  s.Slots = {-1, -1, -1};
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t e = entitySlot(ids[static_cast<std::size_t>(i)]);
    s.Slots[static_cast<std::size_t>(i)] = e;
    if (e < 0) {
      s.Missing = true;
    } else if (!s.Ends.contains(e)) {
      s.Ends.Slots[static_cast<std::size_t>(s.Ends.Count++)] = e;
    }
  }
  // The counter moves only when the state flips, e.g. a missing end found again gives -1.
  if (s.Missing != wasMissing) (s.Ternary ? TernaryMissing : BinaryMissing) += s.Missing ? 1 : -1;
  // Incidence is updated before the early returns below, so it stays right even when nothing
  // registers.
  setIncidence(index, before);

  // Register with scratch stations, one per distinct entity, and keep what each received.
  std::array<CStations, 3>& scratch = Scratch;
  for (CStations& st : scratch) st.ClearStations();
  // Ends sharing an entity share the scratch set of the first such end; for slots 4, 7, 4, end 2
  // uses scratch[0], as one entity's stations would.
  auto stationsOf = [&](std::int32_t i) {
    for (std::int32_t j = 0; j < i; ++j) {
      if (s.Slots[static_cast<std::size_t>(j)] == s.Slots[static_cast<std::size_t>(i)]) {
        return &scratch[static_cast<std::size_t>(j)];
      }
    }
    return &scratch[static_cast<std::size_t>(i)];
  };
  TLineDrawing nothing;
  // Without a notation the relation registers no line ends.
  if (!Notation) return;
  if (s.Ternary) {
    // In the picture ternary lines register nothing, so they start from the middles of the sides.
    if (Mode != TLayoutMode::Screen) return;
    TTernaryEnd ends[3];
    for (std::int32_t i = 0; i < 3; ++i) {
      const std::int32_t e = s.Slots[static_cast<std::size_t>(i)];
      ends[i].Box = e >= 0 ? &Entities[static_cast<std::size_t>(e)].Box : nullptr;
      ends[i].Stations = e >= 0 ? stationsOf(i) : nullptr;
      ends[i].Cardinality = s.Cardinality[static_cast<std::size_t>(i)];
    }
    // The same call as in draw but with 1 instead of 0, drawing into a discarded result; only what
    // lands in the scratch stations is kept.
    DrawTernaryRelation(Notation.get(), Measurer, ends, s.Diamond, s.Id, 1, nothing);
  } else {
    // A relation with a missing end or a self relation registers nothing.
    if (s.Missing || s.Slots[0] == s.Slots[1]) return;  // self relations use no stations
    const TBinaryLine line{Entities[static_cast<std::size_t>(s.Slots[0])].Box,
                           Entities[static_cast<std::size_t>(s.Slots[1])].Box,
                           s.Diamond,
                           s.Id,
                           s.Cardinality[0],
                           s.Cardinality[1]};
    DrawRelation(Notation.get(), Measurer, line, *stationsOf(0), *stationsOf(1), 1, nothing);
  }
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t e = s.Slots[static_cast<std::size_t>(i)];
    // Only the first end of each distinct entity reads its scratch set, so shared line ends are
    // recorded once.
    if (e < 0 || stationsOf(i) != &scratch[static_cast<std::size_t>(i)]) continue;
    for (std::int32_t side = kStationTop; side <= kStationRight; ++side) {
      for (const TStation& st : scratch[static_cast<std::size_t>(i)].getList(static_cast<TStationSide>(side))) {
        s.Registrations.push_back(Registration{e, static_cast<TStationSide>(side), st});
      }
    }
  }
}

// Rebuilds the entity's stations from the stored registrations, walking its sorted relation list
// so the order matches layoutIndexed.
void CDiagramLayoutCache::distribute(std::int32_t index) {
  EntitySlot& s = Entities[static_cast<std::size_t>(index)];
  CStations& stations = *s.Stations;
  stations.ClearStations();
  bool any = false;
  for (const std::int32_t r : s.Relations) {
    for (const Registration& reg : Relations[static_cast<std::size_t>(r)].Registrations) {
      if (reg.Entity != index) continue;
      const TStation& st = reg.Station;
      stations.addStation(reg.Side, st.x, st.y, st.owner, st.keyX, st.keyY);
      any = true;
    }
  }
  spread(index, any);
}

void CDiagramLayoutCache::spread(std::int32_t index, bool any) {
  EntitySlot& s = Entities[static_cast<std::size_t>(index)];
  CStations& stations = *s.Stations;
  // As in a full layout: the notation's spacing once a line end was registered, else the default.
  stations.setStationAbstand(any && Notation ? Notation->StationSpacing() : CStations::kDefaultSpacing);
  s.Warnings.clear();
  const QStringList warnings = stations.DistributeStations(s.Box, s.Entity->getName());
  for (const QString& w : warnings) {
    s.Warnings.append(TLayoutMessage{QStringLiteral("Hinweis"), w});
  }
  // Warning is an ordered set, so collectMessages visits warning entities in slot order.
  if (s.Warnings.isEmpty()) {
    Warning.erase(index);
  } else {
    Warning.insert(index);
  }
}

// Draws only from stored slot data, except that a self relation reads and may write back its
// corner.
void CDiagramLayoutCache::draw(std::int32_t index) {
  const RelationSlot& s = Relations[static_cast<std::size_t>(index)];
  TRelationLines& out = Out.Relations[static_cast<std::size_t>(index)];
  out.RelationId = s.Id;
  out.Ternary = s.Ternary;
  out.Lines.clear();
  if (s.Ternary) {
    // Ternary lines are drawn in black even with missing ends, whose box and stations are passed
    // as null.
    out.Pen = clr::Black;
    TTernaryEnd ends[3];
    for (std::int32_t i = 0; i < 3; ++i) {
      const std::int32_t e = s.Slots[static_cast<std::size_t>(i)];
      ends[i].Box = e >= 0 ? &Entities[static_cast<std::size_t>(e)].Box : nullptr;
      ends[i].Stations = e >= 0 ? Entities[static_cast<std::size_t>(e)].Stations : nullptr;
      ends[i].Cardinality = s.Cardinality[static_cast<std::size_t>(i)];
    }
    DrawTernaryRelation(Notation.get(), Measurer, ends, s.Diamond, s.Id, 0, out.Lines);
    return;
  }
  out.Pen = s.Weak ? clr::Blue : clr::Black;
  // A relation with a missing end keeps its pen but gets no lines.
  if (s.Missing) return;
  EntitySlot& parent = Entities[static_cast<std::size_t>(s.Slots[0])];
  EntitySlot& child = Entities[static_cast<std::size_t>(s.Slots[1])];
  if (s.Slots[0] == s.Slots[1]) {
    if (!Notation) return;
    auto& r = static_cast<CRelation&>(*s.Relation);
    std::int32_t corner = r.getSelfRelationPos();
    DrawSelfRelation(Notation.get(), Measurer, parent.Box, s.Diamond, corner, s.Cardinality[0], s.Cardinality[1],
                     out.Lines);
    // DrawSelfRelation may correct the corner; it is written back to the model only when it
    // changed.
    if (corner != r.getSelfRelationPos()) r.setSelfRelationPos(corner);
    return;
  }
  const TBinaryLine line{parent.Box, child.Box, s.Diamond, s.Id, s.Cardinality[0], s.Cardinality[1]};
  // Binary lines are routed between the spread stations of parent and child.
  DrawRelation(Notation.get(), Measurer, line, *parent.Stations, *child.Stations, 0, out.Lines);
}

void CDiagramLayoutCache::collectMessages() {
  // With FullOnly, Out.Messages already came from Relayout; otherwise they are rebuilt in the
  // order Relayout would give.
  if (!FullOnly) {
    // The order of a full layout: a missing entity found in the first pass, the station
    // warnings in entity order, a missing entity that only the second pass looks up.
    QList<TLayoutMessage> found;
    // In the picture ternary relations look up entities only in the second pass, so their missing
    // entity counts as first only on screen.
    const bool first = BinaryMissing > 0 || (Mode == TLayoutMode::Screen && TernaryMissing > 0);
    if (first) found.append(MissingEntityMessage());
    for (const std::int32_t e : Warning) {
      for (const TLayoutMessage& w : Entities[static_cast<std::size_t>(e)].Warnings) {
        // Equal warnings from several entities are listed once.
        if (!found.contains(w)) found.append(w);
      }
    }
    if (!first && TernaryMissing > 0) found.append(MissingEntityMessage());
    Out.Messages = found;
  }
  for (const TLayoutMessage& m : Out.Messages) {
    // A message already found by the layout before is not pending again, so a warning that
    // persists across many moves is handed out once.
    if (!Previous.contains(m) && !Pending.contains(m)) Pending.append(m);
  }
  Previous = Out.Messages;
}

}  // namespace K
