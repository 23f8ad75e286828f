#include "conceptual/diagram/K_DiagramLayout.h"

#include <memory>

#include "conceptual/diagram/K_RelationLines.h"
#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_CRelation.h"
#include "conceptual/model/K_Modell.h"

namespace K {

namespace {

class Layouter {
 public:
  Layouter(CModell& model, const TLayoutPositions& positions, TDiagramLayout& out)
      : Model(model), Positions(positions), Out(out) {
    for (std::int32_t i = 0; i < model.getEntityCount(); ++i) {
      const CEntity* e = model.getEntityList()[i];
      Boxes.emplace(e->getObject_ID(), Positions.Entity(*e));
      Out.Stations[e->getObject_ID()];
    }
  }

  // The box of entity id, or nullptr with the lookup's message.
  const TStationBox* box(std::int32_t id) {
    const auto it = Boxes.find(id);
    if (it != Boxes.end()) return &it->second;
    report(MissingEntityMessage());
    return nullptr;
  }
  CStations& stations(std::int32_t id) { return Out.Stations[id]; }

  void report(const TLayoutMessage& m) {
    if (!Out.Messages.contains(m)) Out.Messages.append(m);
  }

  CModell& Model;
  const TLayoutPositions& Positions;
  TDiagramLayout& Out;
  std::unordered_map<std::int32_t, TStationBox> Boxes;
};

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

TDiagramLayout Relayout(CModell& model, std::int32_t notationCode, const TextMeasurer& measurer, TLayoutMode mode,
                        const TLayoutPositions& positions) {
  TDiagramLayout out;
  Layouter lay(model, positions, out);
  const std::unique_ptr<CNotation> notation = MakeNotation(notationCode);
  const RelationList& relations = model.getRelationList();
  const TernaereRelationList& ternaries = model.getTernaereRelationList();

  auto binary = [&](CRelation& r, std::int32_t pass, TLineDrawing& lines) {
    const TStationBox* parent = lay.box(r.getParentEntity_ID());
    const TStationBox* child = lay.box(r.getChildEntity_ID());
    if (!parent || !child) return;
    const TStationBox diamond = positions.Diamond(r);
    if (r.getParentEntity_ID() == r.getChildEntity_ID()) {
      if (pass != 0 || !notation) return;
      std::int32_t corner = r.getSelfRelationPos();
      DrawSelfRelation(notation.get(), measurer, *parent, diamond, corner, r.getParentCardinality(),
                       r.getChildCardinality(), lines);
      if (corner != r.getSelfRelationPos()) r.setSelfRelationPos(corner);
      return;
    }
    const TBinaryLine line{
        *parent, *child, diamond, r.getObject_ID(), r.getParentCardinality(), r.getChildCardinality()};
    DrawRelation(notation.get(), measurer, line, lay.stations(r.getParentEntity_ID()),
                 lay.stations(r.getChildEntity_ID()), pass, lines);
  };
  auto ternary = [&](const CTernaereRelation& t, std::int32_t pass, TLineDrawing& lines) {
    TTernaryEnd ends[3];
    for (std::int32_t i = 0; i < 3; ++i) {
      const std::int32_t id = t.getEntity_ID(i + 1);
      ends[i].Box = lay.box(id);
      ends[i].Stations = ends[i].Box ? &lay.stations(id) : nullptr;
      ends[i].Cardinality = t.getCardinality(i + 1);
    }
    DrawTernaryRelation(notation.get(), measurer, ends, positions.Diamond(t), t.getObject_ID(), pass, lines);
  };

  // Pass 1: register every line end.
  TLineDrawing scratch;
  for (std::int32_t i = 0; i < model.getRelationCount(); ++i) binary(*relations[i], 1, scratch);
  if (mode == TLayoutMode::Screen) {
    for (std::int32_t i = 0; i < model.getTernaereRelationCount(); ++i) ternary(*ternaries[i], 1, scratch);
  }
  for (std::int32_t i = 0; i < model.getEntityCount(); ++i) {
    const CEntity* e = model.getEntityList()[i];
    const QStringList warnings =
        lay.stations(e->getObject_ID()).DistributeStations(lay.Boxes.at(e->getObject_ID()), e->getName());
    for (const QString& w : warnings) lay.report(TLayoutMessage{QStringLiteral("Hinweis"), w});
  }
  // Pass 0: route and draw from the spread points.
  for (std::int32_t i = 0; i < model.getRelationCount(); ++i) {
    CRelation& r = *relations[i];
    TRelationLines lines;
    lines.RelationId = r.getObject_ID();
    lines.Pen = r.getWeakRelation() ? clr::Blue : clr::Black;
    binary(r, 0, lines.Lines);
    out.Relations.push_back(std::move(lines));
  }
  for (std::int32_t i = 0; i < model.getTernaereRelationCount(); ++i) {
    const CTernaereRelation& t = *ternaries[i];
    TRelationLines lines;
    lines.RelationId = t.getObject_ID();
    lines.Ternary = true;
    ternary(t, 0, lines.Lines);
    out.Relations.push_back(std::move(lines));
  }
  return out;
}

}  // namespace K
