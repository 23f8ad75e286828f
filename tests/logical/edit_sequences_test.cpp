// Seeded sequences of ordinary edits on small built and transferred models. After each edit every
// relation's tables and paired columns exist, every column marked as a foreign key (or referring
// to a parent column) is named by a pair of a relation into its table and every pair's child
// column is marked, a relation without
// a pair has no transfer flag, no table has two columns of one name, a relation dialog confirmed
// without a change leaves the model as it was, a relation dialog's OK keeps every link it showed
// and its "DisConnect" took no column that was no foreign key, each key transfer in a dialog did
// what its answers asked (one whose parent has no key column changed nothing in the dialog), a
// relation left without a pair can be linked again through its dialog, by the key transfer where
// no column of the child's own has a key column's name, and the model comes back from its file as
// it was. A failure names its seed and the shortest sequence of edits that still fails, replayed
// from the start model.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "engines/transferred_kinds.h"
#include "logical/model/L_ForeignKeys.h"
#include "logical/model_edits.h"
#include "logical/model_invariants.h"
#include "logical/script_support.h"
#include "support/DiagramBuilder.h"
#include "support/RepeatableSaves.h"
#include "support/ScopedDefDir.h"
#include "support/SeededEdits.h"

namespace {

using edits::Edit;
using edits::Session;
using invariants::Broken;
using invariants::Finding;

// ---- the start models

struct Start {
  const char* name;
  const char* made;  // how, in words
  std::function<void(Session&)> make;
};

void Empty(Session& s) {
  auto target = std::make_shared<sscript::Target>("postgre_sql.def");
  s.Adopt(target, target->p());
}

// The branch's key (FIRMA, FILNR) transferred into the staff and into the board; a self relation
// of the staff linked by hand.
void Filiale(Session& s) {
  Empty(s);
  using C = Session::NewColumn;
  L::CEntity* filiale = s.NewTable("FILIALE", {C{"FIRMA", "INTEGER", 0, true}, C{"FILNR", "INTEGER", 0, true},
                                               C{"ORT", "CHARACTER VARYING", 40}});
  L::CEntity* angestellter = s.NewTable(
      "ANGESTELLTER", {C{"PERSNR", "INTEGER", 0, true}, C{"NAME", "CHARACTER VARYING", 40}, C{"CHEF", "INTEGER"}});
  L::CEntity* fuehrt = s.NewTable("FUEHRT", {C{"NR", "INTEGER", 0, true}});
  s.NewRelation(*filiale, *angestellter, "BESCHAEFTIGT", false);
  s.NewRelation(*filiale, *fuehrt, "", false);
  s.NewRelation(*angestellter, *angestellter, "VORGESETZTER", false, {{"PERSNR", "CHEF"}});
}

// The weak chain WERK → HALLE → PLATZ, and PLATZ linked by hand to WERK.
void Werk(Session& s) {
  Empty(s);
  using C = Session::NewColumn;
  L::CEntity* werk = s.NewTable("WERK", {C{"WNR", "INTEGER", 0, true}, C{"ORT", "CHARACTER VARYING", 40}});
  L::CEntity* halle = s.NewTable("HALLE", {C{"HNR", "INTEGER", 0, true}});
  L::CEntity* platz = s.NewTable("PLATZ", {C{"PLNR", "INTEGER", 0, true}, C{"BAUWERK", "INTEGER"}});
  s.NewRelation(*werk, *halle, "", true);
  s.NewRelation(*halle, *platz, "", true);
  s.NewRelation(*werk, *platz, "", false, {{"WNR", "BAUWERK"}});
}

// KUNDE's key transferred into AUFTRAG by ERTEILT, then KUNDE's only key column deleted and a new
// one given in its table dialog: ERTEILT is left without a pair.
void Kunde(Session& s) {
  Empty(s);
  using C = Session::NewColumn;
  L::CEntity* kunde =
      s.NewTable("KUNDE", {C{"KUNDENNR", "INTEGER", 0, true}, C{"NAME", "CHARACTER VARYING", 40}});
  L::CEntity* auftrag = s.NewTable("AUFTRAG", {C{"AUFNR", "INTEGER", 0, true}, C{"DATUM", "DATE"}});
  s.NewRelation(*kunde, *auftrag, "ERTEILT", false);
  s.ReplaceKey(*kunde, C{"KNR", "INTEGER", 0, true});
}

// A diagram as the transfer makes its logical model.
void TransferredFrom(Session& s, const std::function<void(K::CProject&)>& build, const char* what) {
  K::CProject diagram;
  build(diagram);
  auto made = std::make_shared<transfer::Transferred>(transfer::Transfer(diagram, "postgre_sql.def"));
  ASSERT_EQ(made->said, transfer::Success()) << what;
  ASSERT_NE(made->target, nullptr);
  s.Adopt(made, made->target->p());
}

std::function<void(Session&)> Transferred(transfer::Kind kind) {
  return [kind](Session& s) {
    TransferredFrom(s, [kind](K::CProject& diagram) { transfer::Build(diagram, "postgre_sql.def", kind); },
                    transfer::KindName(kind));
  };
}

L::CEntity* Table(Session& s, const QString& name) {
  for (L::CEntity* t : s.model().getEntityList()) {
    if (t->getName() == name) return t;
  }
  ADD_FAILURE() << "no table " << name.toStdString();
  return nullptr;
}

// TEIL's many-to-many relation with itself transferred into the link table STUECKLISTE, then
// TEIL's key TEILNR, VARIANTE deleted and TNR given in its table dialog: both relations into
// STUECKLISTE are left without a pair, and linking the first makes the second's key name a
// foreign key of the other.
void TeilNewKey(Session& s) {
  Transferred(transfer::kSelfManyToMany)(s);
  if (L::CEntity* teil = s.hasProject() ? Table(s, "TEIL") : nullptr) {
    s.ReplaceKey(*teil, Session::NewColumn{"TNR", "INTEGER", 0, true});
  }
}

// KUNDE —ERTEILT→ AUFTRAG transferred, then KUNDE's only key column deleted in its table dialog
// and no new one given: ERTEILT's parent has no key to transfer.
void KundeWithoutKey(Session& s) {
  TransferredFrom(
      s,
      [](K::CProject& diagram) {
        diagram::Builder b(diagram);
        K::CEntity* kunde = b.entity("Kunde", {diagram::Key("KUNDENNR"), diagram::Plain("NAME", "VCHAR", 40)});
        K::CEntity* auftrag = b.entity("Auftrag", {diagram::Key("AUFNR")});
        b.relation(kunde, auftrag, diagram::One, diagram::CM, false, "ERTEILT");
      },
      "KUNDE ERTEILT AUFTRAG");
  if (L::CEntity* kunde = s.hasProject() ? Table(s, "KUNDE") : nullptr) s.DeleteKey(*kunde);
}

const std::vector<Start>& Starts() {
  static const std::vector<Start> starts = {
      {"FILIALE",
       "tables FILIALE, ANGESTELLTER, FUEHRT; BESCHAEFTIGT and FILIALE_FUEHRT made by the key transfer, "
       "VORGESETZTER linked by hand (PERSNR>CHEF), each by the new-relation command and its dialog",
       Filiale},
      {"WERK",
       "tables WERK, HALLE, PLATZ; WERK_HALLE and HALLE_PLATZ weak, made by the key transfer, WERK_PLATZ linked "
       "by hand (WNR>BAUWERK), each by the new-relation command and its dialog",
       Werk},
      {"KUNDE",
       "tables KUNDE, AUFTRAG; ERTEILT made by the key transfer with the new-relation command and its dialog, then "
       "KUNDE's key KUNDENNR deleted and KNR added as its key in KUNDE's table dialog",
       Kunde},
      {"weak_chain_top_down", "transferred", Transferred(transfer::kWeakChainTopDown)},
      {"weak_self", "transferred", Transferred(transfer::kWeakSelf)},
      {"weak_composite_parent", "transferred", Transferred(transfer::kWeakCompositeParent)},
      {"many_to_many", "transferred", Transferred(transfer::kManyToMany)},
      {"self_one_to_many", "transferred", Transferred(transfer::kSelfOneToMany)},
      {"multi_valued", "transferred", Transferred(transfer::kMultiValued)},
      {"many_to_many_attributes", "transferred", Transferred(transfer::kManyToManyAttributes)},
      {"ternary", "transferred", Transferred(transfer::kTernary)},
      {"self_many_to_many", "transferred", Transferred(transfer::kSelfManyToMany)},
      {"self_many_to_many_new_key",
       "self_many_to_many transferred, then TEIL's key TEILNR, VARIANTE deleted and TNR added as its key in TEIL's "
       "table dialog",
       TeilNewKey},
      {"keyless_parent",
       "KUNDE -ERTEILT-> AUFTRAG transferred, then KUNDE's only key column KUNDENNR deleted in its table dialog",
       KundeWithoutKey},
  };
  return starts;
}

// ---- the checks

// What a model holds, tables and relations by number, so that the order a file gives them does
// not count.
QString Dump(const L::CModell& m) {
  std::map<std::int32_t, QString> tables;
  for (const L::CEntity* t : m.getEntityList()) {
    QString s = QString("%1 %2 short=%3 key=%4 weak=%5/%6\n")
                    .arg(t->getObject_ID())
                    .arg(t->getName(), t->getKurzName(), t->getPKName())
                    .arg(t->isWeakEntity())
                    .arg(t->isWeakByRelation());
    for (std::int32_t i = 0; i < t->getAttribCount(); ++i) {
      const L::CAttrib* a = t->getAttrib(i);
      s += QString("  %1 %2 %3(%4,%5) pk=%6 fk=%7 nn=%8 rel=%9 linked=%10 refs=%11.%12\n")
               .arg(a->getObject_ID())
               .arg(a->getName(), a->getDataTypName())
               .arg(a->getDatentypLen1())
               .arg(a->getDatentypLen2())
               .arg(a->getPrimaryKey())
               .arg(a->getForeignKey())
               .arg(a->getNotNull())
               .arg(a->getRelation_ID())
               .arg(a->getLinkedRelation_ID())
               .arg(a->getForeignKey_Entity_ID())
               .arg(a->getForeignKey_Attrib_ID());
    }
    tables[t->getObject_ID()] = s;
  }
  std::map<std::int32_t, QString> relations;
  for (const L::CRelation* r : m.getRelationList()) {
    QString s = QString("%1 %2 fk=%3 %4>%5 card=%6:%7 weak=%8 transfer=%9 pairs=")
                    .arg(r->getObject_ID())
                    .arg(r->getName(), r->getFK_Name())
                    .arg(r->getParentEntity_ID())
                    .arg(r->getChildEntity_ID())
                    .arg(r->getParentCardinality())
                    .arg(r->getChildCardinality())
                    .arg(r->getWeakRelation())
                    .arg(r->getPKTransfer());
    for (std::int32_t i = 0; i < r->getAttrib_ID_Count(); ++i) {
      s += QString(" %1>%2").arg(r->getParent_Attrib_ID(i)).arg(r->getChild_Attrib_ID(i));
    }
    relations[r->getObject_ID()] = s + "\n";
  }
  QString out;
  for (const auto& [id, s] : tables) out += s;
  for (const auto& [id, s] : relations) out += s;
  return out;
}

// The lines of one dump that the other lacks, each way.
QString Changed(const QString& before, const QString& after) {
  const QStringList was = before.split('\n');
  const QStringList is = after.split('\n');
  QString out;
  for (const QString& line : was) {
    if (!is.contains(line)) out += "\n  was: " + line;
  }
  for (const QString& line : is) {
    if (!was.contains(line)) out += "\n  now: " + line;
  }
  return out;
}

QByteArray Bytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Saved, reopened into a fresh project and saved again: the same bytes and the same model.
Finding RoundTrip(Session& s) {
  const QString first = s.folder() + "/saved.dbl";
  const QString second = s.folder() + "/saved-again.dbl";
  Session::SaveAs(s.project(), s.dialogs, first);
  L::CProject reopened;
  if (!reopened.OpenFile(first)) return {"save", "the saved model does not open"};
  Session::SaveAs(reopened, s.dialogs, second);
  if (Bytes(first).isEmpty() || Bytes(first) != Bytes(second)) {
    return {"save", "saved again after reopening, the file differs"};
  }
  const QString before = Dump(s.model());
  const QString after = Dump(*reopened.getModell());
  if (before != after) return {"save", "reopened, the model differs:\n" + before + "reopened:\n" + after};
  return {};
}

// A relation without a pair, which the check refuses ("Die Fremdschlüssel-Attribute passen nicht
// zum Schlüssel des Parent"), can be linked again through its dialog while its parent has a key:
// by the offer or the key transfer, unless a column of the child's own has a key column's name
// (a foreign key of another relation of that name only gets the copy another name).
Finding Relinkable(Session& s) {
  QList<L::CRelation*> unpaired;
  for (L::CRelation* r : s.model().getRelationList()) {
    if (r->getAttrib_ID_Count() > 0) continue;
    const L::CEntity* parent = s.model().findCEntity_Object_ID(r->getParentEntity_ID());
    if (parent && !L::KeyColumns(*parent).isEmpty()) unpaired << r;
  }
  for (L::CRelation* r : unpaired) {
    const Session::Relink relink = s.TryRelink(*r);
    if (!relink.clash && !relink.byTransfer) {
      return {"not linked again", "relation " + r->getName() +
                                      " has no pair, and neither the offer nor the key transfer links it, though no "
                                      "column of the child's own has a key column's name: " +
                                      relink.said.join("; ")};
    }
    if (!relink.linked && !relink.blocked) {
      return {"not linked again", "relation " + r->getName() + " has no pair, and its dialog links it no way: " +
                                      relink.said.join("; ")};
    }
  }
  return {};
}

Finding Check(Session& s) {
  Finding f = Broken(s.model());
  if (f.kind.isEmpty()) f = Relinkable(s);
  return f.kind.isEmpty() ? RoundTrip(s) : f;
}

// After a relation dialog's OK: the relation pairs every link the dialog showed, and the child
// keeps every column that was neither a foreign key nor linked when "DisConnect" took the
// transferred key.
Finding Confirmed(Session& s) {
  if (!s.confirmed) return {};
  const Session::Confirmed& c = *s.confirmed;
  const L::CRelation* r = nullptr;
  for (const L::CRelation* each : s.model().getRelationList()) {
    if (each->getObject_ID() == c.relationId) r = each;
  }
  if (!r) return {"link lost", "relation " + c.relation + " is gone after its OK"};
  QSet<std::pair<std::int32_t, std::int32_t>> pairs;
  for (std::int32_t i = 0; i < r->getAttrib_ID_Count(); ++i) {
    pairs.insert({r->getParent_Attrib_ID(i), r->getChild_Attrib_ID(i)});
  }
  for (const L::RelationLinks::Link& link : c.links) {
    if (!pairs.contains({link.parentId, link.childId})) {
      return {"link lost", "the dialog of " + c.relation + " showed the link " + link.parentName + ">" +
                               link.childName + " at OK, which the relation does not pair after it"};
    }
  }
  const L::CEntity* child = s.model().findCEntity_Object_ID(c.childId);
  for (const auto& [id, name] : c.plainColumns) {
    if (!child || !child->findCAttrib_Object_ID(id)) {
      return {"column lost by DisConnect", name + " was no foreign key of " + c.relation +
                                               " and no link when DisConnect took the key, and is gone after OK"};
    }
  }
  return {};
}

// ---- replay and shrinking

struct Outcome {
  QStringList steps;  // each edit in words
  Finding finding;    // empty: every check held
  int failedAfter = -1;
  bool failed() const { return !finding.kind.isEmpty(); }
};

Outcome Replay(const Start& start, std::vector<Edit>& sequence, const QString& folder) {
  Session s(folder);
  start.make(s);
  Outcome out;
  out.finding = s.hasProject() ? Check(s) : Finding{"start", "the start model was not made"};
  if (out.failed()) {
    out.failedAfter = 0;
    return out;
  }
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    const QString before = Dump(s.model());
    out.steps << s.Apply(sequence[i]);
    if (!s.stepFault.isEmpty()) {
      out.finding = {"dialog step", s.stepFault};
    } else if (out.steps.last().startsWith("OK unchanged on ") && Dump(s.model()) != before) {
      // A relation dialog confirmed without a change leaves the model as it was.
      out.finding = {"changed by OK", Changed(before, Dump(s.model()))};
    } else {
      out.finding = Confirmed(s);
      if (!out.failed()) out.finding = Check(s);
    }
    if (out.failed()) {
      out.failedAfter = static_cast<int>(i) + 1;
      return out;
    }
  }
  return out;
}

// The shortest sequence that still fails the same check, replayed from the start model.
std::vector<Edit> Shrink(const Start& start, std::vector<Edit> sequence, const QString& kind, const QString& folder) {
  return seeded::Shrink<Edit>(std::move(sequence), [&](std::vector<Edit>& candidate) -> std::optional<std::size_t> {
    const Outcome o = Replay(start, candidate, folder);
    if (o.finding.kind != kind) return std::nullopt;
    return static_cast<std::size_t>(o.failedAfter);
  });
}

QString Described(int seed, const Start& start, const Outcome& o) {
  QString text = QString("seed %1 from %2:").arg(seed).arg(start.name);
  if (o.failedAfter == 0) text += QString(" the start model (%1)").arg(start.made);
  for (qsizetype i = 0; i < o.steps.size(); ++i) text += QString(" %1. %2;").arg(i + 1).arg(o.steps[i]);
  return text + "\n  " + o.finding.kind + ": " + o.finding.what;
}

// Seeds and the number of edits of each: six sequences from each start model, together about
// 2,500 edits, each checked.
constexpr int kSeeds = 84;
constexpr int kSteps = 30;

TEST(EditSequencesTest, OrdinaryEditsKeepEveryPairWholeAndTheModelAsSaved) {
  RepeatableSaves saves;  // the run saves thousands of times
  ScopedDefDir defs;  // the conceptual types of the transferred models
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The first failure of each start model, shrunk.
  QSet<QString> failed;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const Start& start = Starts()[static_cast<std::size_t>(seed) % Starts().size()];
    if (failed.contains(start.name)) continue;
    std::mt19937 rng(static_cast<std::uint32_t>(seed));
    std::vector<Edit> sequence;
    for (int i = 0; i < kSteps; ++i) sequence.push_back(edits::Draw(rng));
    const Outcome o = Replay(start, sequence, folder.path());
    if (!o.failed()) continue;
    failed.insert(start.name);
    sequence.resize(static_cast<std::size_t>(o.failedAfter));
    const std::vector<Edit> shortest = Shrink(start, sequence, o.finding.kind, folder.path());
    std::vector<Edit> replayed = shortest;
    ADD_FAILURE() << Described(seed, start, Replay(start, replayed, folder.path())).toStdString();
  }
}

}  // namespace
