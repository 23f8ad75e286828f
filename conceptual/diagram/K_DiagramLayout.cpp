#include "conceptual/diagram/K_DiagramLayout.h"

#include <array>
#include <stdexcept>

#include "conceptual/diagram/K_RelationLines.h"
#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_CRelation.h"
#include "conceptual/model/K_Modell.h"

namespace K {

namespace {

// What the layout reads of one relation, all at once before the passes so that the model's
// objects are visited once: the numbers of its entities (replaced by the places of their
// stations once looked up, -1 where an entity is missing), its cardinalities and its diamond.
struct TRelationRec {
  std::array<std::int32_t, 3> Ends{};
  std::array<std::int32_t, 3> Cardinality{};
  std::int32_t Id = 0;
  bool Missing = false;
  bool Self = false;
  bool Weak = false;
  TStationBox Diamond;
};

// Lines are drawn into a scratch drawing that keeps its room; each relation keeps a copy of
// just the size it needs.
void KeepLines(const TLineDrawing& drawn, TLineDrawing& kept) {
  if (!drawn.Segments.isEmpty()) {
    kept.Segments = QList<TRelationGraphicRec>(drawn.Segments.begin(), drawn.Segments.end());
  }
  if (!drawn.Labels.isEmpty()) kept.Labels = QList<TRelationGraphicRecText>(drawn.Labels.begin(), drawn.Labels.end());
}

}  // namespace

TLayoutMessage MissingEntityMessage() {
  return TLayoutMessage{QStringLiteral("Fehler"),
                        QStringLiteral("Fehler in Modul CModell, Methode getCEntity_Object_ID, result = nil")};
}

TLayoutPositions ModelPositions() {
  TLayoutPositions p;
  p.Entity = [](const CEntity& e) {
    const TEntityBox& b = e.getBox();
    return TStationBox{b.ShownLeft, b.ShownTop, b.Width, b.Height};
  };
  p.Diamond = [](const CRelationBase& r) {
    const TDiamondBox& b = r.getBox();
    return TStationBox{b.ShownLeft, b.ShownTop, b.Width, b.Height};
  };
  return p;
}

const CStations& CStationsById::at(std::int32_t id) const {
  const std::int32_t p = Index.Find(id);
  if (p < 0) throw std::out_of_range("no stations for this entity");
  return Items[static_cast<std::size_t>(p)].second;
}

bool CStationsById::Assign(const std::vector<std::int32_t>& ids) {
  Items.clear();
  const bool unique = Index.Assign(ids);
  if (unique) {
    Items.reserve(ids.size());
    for (const std::int32_t id : ids) Items.emplace_back(id, CStations{});
    return true;
  }
  std::vector<std::int32_t> distinct;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (Index.Find(ids[i]) == static_cast<std::int32_t>(i)) distinct.push_back(ids[i]);
  }
  Index.Assign(distinct);
  Items.reserve(distinct.size());
  for (const std::int32_t id : distinct) Items.emplace_back(id, CStations{});
  return false;
}

TDiagramLayout Relayout(CModell& model, std::int32_t notationCode, const TextMeasurer& measurer, TLayoutMode mode,
                        const TLayoutPositions& positions) {
  TDiagramLayout out;
  const TNotation& notation = NotationOf(notationCode);
  const EntityList& entities = model.getEntityList();
  const RelationList& relations = model.getRelationList();
  const TernaereRelationList& ternaries = model.getTernaereRelationList();
  const std::int32_t entityCount = model.getEntityCount();
  const std::int32_t binaryCount = model.getRelationCount();
  const std::int32_t ternaryCount = model.getTernaereRelationCount();

  // One set of stations per entity number; an entity sharing its number with an earlier one
  // shares that one's stations and box.
  // Each entity is visited once, for its number and its box.
  std::vector<std::int32_t> places(static_cast<std::size_t>(entityCount));
  std::vector<TStationBox> boxes(static_cast<std::size_t>(entityCount));
  for (std::int32_t i = 0; i < entityCount; ++i) {
    const CEntity& e = *entities[i];
    places[static_cast<std::size_t>(i)] = e.getObject_ID();
    boxes[static_cast<std::size_t>(i)] = positions.Entity(e);
  }
  if (out.Stations.Assign(places)) {
    for (std::int32_t i = 0; i < entityCount; ++i) places[static_cast<std::size_t>(i)] = i;
  } else {
    std::int32_t known = 0;
    for (std::int32_t i = 0; i < entityCount; ++i) {
      std::int32_t& p = places[static_cast<std::size_t>(i)];
      p = out.Stations.Position(p);
      if (p == known) boxes[static_cast<std::size_t>(known++)] = boxes[static_cast<std::size_t>(i)];
    }
    boxes.resize(out.Stations.size());
  }

  auto report = [&](const TLayoutMessage& m) {
    if (!out.Messages.contains(m)) out.Messages.append(m);
  };
  auto box = [&](std::int32_t p) -> const TStationBox& { return boxes[static_cast<std::size_t>(p)]; };
  auto stations = [&](std::int32_t p) -> CStations& { return out.Stations.AtPosition(p); };
  // Looks the relation's entities up, reporting each that is missing.
  auto resolve = [&](TRelationRec& rec, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
      rec.Ends[k] = out.Stations.Position(rec.Ends[k]);
      if (rec.Ends[k] < 0) {
        rec.Missing = true;
        report(MissingEntityMessage());
      }
    }
  };

  std::vector<TRelationRec> recs(static_cast<std::size_t>(binaryCount + ternaryCount));
  for (std::int32_t i = 0; i < binaryCount; ++i) {
    const CRelation& r = *relations[i];
    TRelationRec& rec = recs[static_cast<std::size_t>(i)];
    rec.Ends = {r.getParentEntity_ID(), r.getChildEntity_ID(), 0};
    rec.Cardinality = {r.getParentCardinality(), r.getChildCardinality(), 0};
    rec.Id = r.getObject_ID();
    rec.Self = rec.Ends[0] == rec.Ends[1];
    rec.Weak = r.getWeakRelation();
    rec.Diamond = positions.Diamond(r);
    resolve(rec, 2);  // as the first pass looks them up
  }
  for (std::int32_t i = 0; i < ternaryCount; ++i) {
    const CTernaereRelation& t = *ternaries[i];
    TRelationRec& rec = recs[static_cast<std::size_t>(binaryCount + i)];
    for (std::int32_t k = 0; k < 3; ++k) {
      rec.Ends[static_cast<std::size_t>(k)] = t.getEntity_ID(k + 1);
      rec.Cardinality[static_cast<std::size_t>(k)] = t.getCardinality(k + 1);
    }
    rec.Id = t.getObject_ID();
    rec.Diamond = positions.Diamond(t);
    if (mode == TLayoutMode::Screen) resolve(rec, 3);
  }

  // Room for every line end an entity can receive, taken in entity order: the stations of
  // neighbouring entities then lie side by side. A ternary line end may come twice.
  {
    std::vector<std::uint32_t> ends(boxes.size(), 0);
    for (auto rec = recs.begin(); rec != recs.end(); ++rec) {
      const bool ternary = rec - recs.begin() >= binaryCount;
      if (ternary ? mode != TLayoutMode::Screen : rec->Missing || rec->Self) continue;
      for (std::size_t k = 0; k < (ternary ? 3u : 2u); ++k) {
        if (rec->Ends[k] >= 0) ends[static_cast<std::size_t>(rec->Ends[k])] += ternary ? 2 : 1;
      }
    }
    for (std::size_t p = 0; p < ends.size(); ++p) {
      if (ends[p] > 0) stations(static_cast<std::int32_t>(p)).reserve(ends[p]);
    }
  }

  auto binaryLine = [&](const TRelationRec& rec) {
    return TBinaryLine{box(rec.Ends[0]), box(rec.Ends[1]), rec.Diamond, rec.Id, rec.Cardinality[0],
                       rec.Cardinality[1]};
  };
  auto ternary = [&](const TRelationRec& rec, std::int32_t pass, TLineDrawing& lines) {
    TTernaryEnd participants[3];
    for (std::size_t k = 0; k < 3; ++k) {
      const std::int32_t p = rec.Ends[k];
      participants[k].Box = p < 0 ? nullptr : &box(p);
      participants[k].Stations = p < 0 ? nullptr : &stations(p);
      participants[k].Cardinality = rec.Cardinality[k];
    }
    DrawTernaryRelation(notation, measurer, participants, rec.Diamond, rec.Id, pass, lines);
  };
  const auto ternaryRecs = recs.begin() + binaryCount;

  // Pass 1: register every line end.
  TLineDrawing scratch;
  for (auto rec = recs.begin(); rec != ternaryRecs; ++rec) {
    if (rec->Missing || rec->Self) continue;  // self relations use no stations
    DrawRelation(notation, measurer, binaryLine(*rec), stations(rec->Ends[0]), stations(rec->Ends[1]), 1,
                 scratch);
  }
  if (mode == TLayoutMode::Screen) {
    for (auto rec = ternaryRecs; rec != recs.end(); ++rec) {
      ternary(*rec, 1, scratch);
    }
  }
  for (std::int32_t i = 0; i < entityCount; ++i) {
    const std::int32_t p = places[static_cast<std::size_t>(i)];
    const QStringList warnings = stations(p).DistributeStations(box(p), entities[i]->getName());
    for (const QString& w : warnings) {
      report(TLayoutMessage{QStringLiteral("Hinweis"), w});
    }
  }

  // Pass 0: route and draw from the spread points.
  out.Relations.reserve(recs.size());
  for (std::int32_t i = 0; i < binaryCount; ++i) {
    const TRelationRec& rec = recs[static_cast<std::size_t>(i)];
    TRelationLines& lines = out.Relations.emplace_back();
    lines.RelationId = rec.Id;
    lines.Pen = rec.Weak ? clr::Blue : clr::Black;
    if (rec.Missing) continue;
    scratch.clear();
    if (rec.Self) {
      if (!notation.DrawsLines) continue;
      CRelation& r = *relations[i];
      std::int32_t corner = r.getSelfRelationPos();
      DrawSelfRelation(notation, measurer, box(rec.Ends[0]), rec.Diamond, corner, rec.Cardinality[0],
                       rec.Cardinality[1], scratch);
      if (corner != r.getSelfRelationPos()) r.setSelfRelationPos(corner);
    } else {
      DrawRelation(notation, measurer, binaryLine(rec), stations(rec.Ends[0]), stations(rec.Ends[1]), 0,
                   scratch);
    }
    KeepLines(scratch, lines.Lines);
  }
  for (auto rec = ternaryRecs; rec != recs.end(); ++rec) {
    TRelationLines& lines = out.Relations.emplace_back();
    lines.RelationId = rec->Id;
    lines.Ternary = true;
    // The picture looks the ternary ends up only here, after the stations' warnings.
    if (mode != TLayoutMode::Screen) resolve(*rec, 3);
    scratch.clear();
    ternary(*rec, 0, scratch);
    KeepLines(scratch, lines.Lines);
  }
  return out;
}

}  // namespace K
