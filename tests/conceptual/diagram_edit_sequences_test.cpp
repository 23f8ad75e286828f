// Seeded sequences of ordinary edits of conceptual diagrams, for targets that together lack some
// of the diagram's types (mapped as a user maps them). After each edit the diagram comes back from
// its file byte for byte; and whenever the ERM check lets it through, the transfer says nothing
// but the check's name notices and its closing notice, the logical model it makes holds what
// every logical model holds (logical/model_invariants.h), and the logical check
// passes it. One kind of diagram is excused: keys that go round a cycle of weak entities, for
// which no key can be made; there the check's refusal is excused only where it names a relation
// out of an entity on that cycle. A failure names its seed, target and start diagram and the
// shortest sequence of edits that still fails, replayed, with the diagram it left.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "conceptual/diagram_edits.h"
#include "engines/random_diagrams.h"
#include "engines/transferred_kinds.h"
#include "logical/model_invariants.h"
#include "support/DiagramBuilder.h"
#include "support/RepeatableSaves.h"
#include "support/ScopedDefDir.h"
#include "support/SeededEdits.h"

namespace {

using dedits::Edit;
using dedits::Session;
using invariants::Finding;

// PostgreSQL has every type of the diagram; the others lack some, which a user maps.
const QStringList& Targets() {
  static const QStringList list = {"postgre_sql.def", "firebird3.0.def", "mySQL5.def", "sqlite.def"};
  return list;
}

// ---- the start diagrams

struct Start {
  const char* name;
  std::function<void(K::CProject&, const QString& def, int seed)> make;
};

std::function<void(K::CProject&, const QString&, int)> Kind(transfer::Kind kind) {
  return [kind](K::CProject& p, const QString& def, int) { transfer::Build(p, def, kind); };
}

const std::vector<Start>& Starts() {
  static const std::vector<Start> starts = {
      {"empty", [](K::CProject&, const QString&, int) {}},
      {"random diagram of the seed",
       [](K::CProject& p, const QString& def, int seed) {
         randomdiagram::Build(p, randomdiagram::Draw(static_cast<std::uint32_t>(seed)), def);
       }},
      {"self_one_to_many", Kind(transfer::kSelfOneToMany)},
      {"weak_chain_top_down", Kind(transfer::kWeakChainTopDown)},
      {"many_to_many_attributes", Kind(transfer::kManyToManyAttributes)},
      {"weak_self", Kind(transfer::kWeakSelf)},
      {"multi_valued", Kind(transfer::kMultiValued)},
      {"ternary", Kind(transfer::kTernary)},
      {"weak_composite_parent", Kind(transfer::kWeakCompositeParent)},
      {"several_many_to_many", Kind(transfer::kSeveralManyToMany)},
  };
  return starts;
}

// ---- the diagram in words

QString AttribText(const K::CAttrib& a) {
  QString s = (a.isPrimaryKey() ? "*" : "") + a.getName() + " " + dedits::TypeText(a);
  if (a.isNotNull() && !a.isPrimaryKey()) s += " not null";
  if (a.getMultiAttribut()) s += " multi-valued";
  if (a.getCheckAttribute()) s += " check " + a.getCheckName();
  if (a.getUnique()) s += " unique";
  return s;
}

QString AttribsText(const K::CAttribliste& list) {
  QStringList out;
  for (const K::CAttrib* a : list.items()) out << AttribText(*a);
  return out.join(", ");
}

QString Describe(const K::CModell& m) {
  QHash<std::int32_t, QString> names;
  QStringList lines;
  for (const K::CEntity* e : m.getEntityList()) {
    names.insert(e->getObject_ID(), e->getName());
    lines << QString("    entity %1 (%2)%3%4: %5")
                 .arg(e->getName(), e->getKurzName(), e->isWeakEntity() ? " weak" : "",
                      e->isWeakByRelation() ? " weak by relation" : "", AttribsText(e->getAttribliste()));
  }
  for (const K::CRelation* r : m.getRelationList()) {
    lines << QString("    relation %1 %2 -> %3 %4:%5%6 as %7/%8%9")
                 .arg(r->getName(), names.value(r->getParentEntity_ID(), "?"), names.value(r->getChildEntity_ID(), "?"),
                      dedits::CardinalityText(K::CardinalityItem(r->getParentCardinality())),
                      dedits::CardinalityText(K::CardinalityItem(r->getChildCardinality())),
                      r->getWeakRelation() ? " weak" : "", r->getRelationsnameERM(), r->getFKRelationsnameERM(),
                      r->getAttribCount() > 0 ? " {" + AttribsText(r->getAttribliste()) + "}" : QString());
  }
  for (const K::CTernaereRelation* t : m.getTernaereRelationList()) {
    QStringList ends;
    for (int k = 1; k <= 3; ++k) {
      ends << names.value(t->getEntity_ID(k), "?") + " " +
                  dedits::CardinalityText(K::CardinalityItem(t->getCardinality(k)));
    }
    lines << QString("    ternary relation %1 (%2) label '%3'%4")
                 .arg(t->getName(), ends.join(", "), t->getLabelname(),
                      t->getAttribCount() > 0 ? " {" + AttribsText(t->getAttribliste()) + "}" : QString());
  }
  return lines.join("\n");
}

// ---- the checks

QByteArray Bytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Saved, reopened into a fresh project and saved again: the same bytes. After a save and reopen
// the diagram is saved again and compared with the file it came from.
Finding RoundTrip(Session& s) {
  if (s.reopenFailed()) return {"save", "the saved diagram does not open"};
  QString first = s.reopenedFrom();
  K::CProject reopened;
  K::CProject* again = &s.project();
  if (first.isEmpty()) {
    first = s.folder() + "/saved.dbk";
    s.SaveAs(s.project(), first);
    if (!reopened.OpenFile(first)) return {"save", "the saved diagram does not open"};
    again = &reopened;
  }
  const QString second = s.folder() + "/saved-again.dbk";
  s.SaveAs(*again, second);
  if (Bytes(first).isEmpty() || Bytes(first) != Bytes(second)) {
    return {"save", "saved again after reopening, the file differs"};
  }
  return {};
}

// The entities on a cycle of relations each of which adds its parent's key to a weak entity's
// key (one that is neither many to many nor of an entity with itself, into an entity weak by
// relation): for them no key can be made.
QSet<std::int32_t> OnKeyCycle(const K::CModell& d) {
  QHash<std::int32_t, QList<std::int32_t>> next;
  for (const K::CRelation* r : d.getRelationList()) {
    const K::CEntity* child = d.findCEntity_Object_ID(r->getChildEntity_ID());
    const bool manyToMany = r->getParentCardinality() > 1 && r->getChildCardinality() > 1;
    if (child && child->isWeakByRelation() && !manyToMany && r->getParentEntity_ID() != r->getChildEntity_ID()) {
      next[r->getParentEntity_ID()] << r->getChildEntity_ID();
    }
  }
  QSet<std::int32_t> onCycle;
  for (auto it = next.cbegin(); it != next.cend(); ++it) {
    QSet<std::int32_t> seen;
    QList<std::int32_t> todo = it.value();
    while (!todo.isEmpty() && !onCycle.contains(it.key())) {
      const std::int32_t e = todo.takeLast();
      if (e == it.key()) onCycle.insert(e);
      if (seen.contains(e)) continue;
      seen.insert(e);
      todo << next.value(e);
    }
  }
  return onCycle;
}

// Whether the logical check's refusal is that of a key cycle: its one finding names a relation
// whose parent is the table of an entity on such a cycle. The entities' tables come first in the
// transferred model, in entity order.
bool KeyCycleRefusal(const K::CModell& d, const L::CModell& m, const QList<RecordingMessageService::Entry>& said) {
  static const QString text =
      QString::fromUtf8("Die Fremdschlüssel-Attribute passen nicht zum Schlüssel des Parent\r\nRelation: ");
  if (said.size() != 1 || said[0].caption != QString::fromUtf8("Prüfung der Fremdschlüssel") ||
      !said[0].text.startsWith(text)) {
    return false;
  }
  const QSet<std::int32_t> onCycle = OnKeyCycle(d);
  const QString named = said[0].text.mid(text.size());
  for (const L::CRelation* r : m.getRelationList()) {
    if (r->getName() != named) continue;
    for (std::int32_t i = 0; i < d.getEntityCount(); ++i) {
      if (m.getEntity(i)->getObject_ID() == r->getParentEntity_ID())
        return onCycle.contains(d.getEntity(i)->getObject_ID());
    }
  }
  return false;
}

// The ERM check and the transfer as the window's "create" runs them; when the check let the
// diagram through, what the transfer said and made.
Finding Transferred(Session& s) {
  transfer::Host host(s.def());
  RecordingMessageService said;
  s.project().ERMTransfer();
  static const QString success = transfer::Success().first();
  QStringList unexpected;
  bool done = false;
  bool refused = false;
  for (const RecordingMessageService::Entry& e : said.entries()) {
    if (e.caption == "ERM Datenbank-Check" || e.text == "Bitte geben Sie Entities ein") {
      // The check refused the diagram, or there was none to check.
      refused = true;
    } else if (e.caption == QString::fromUtf8("Prüfung auf doppelte Namen") ||
               e.caption == QString::fromUtf8("Prüfung der Namenslänge")) {
      // The name checks' notices leave the transfer to go on.
    } else if (e.text == success) {
      done = true;
    } else {
      unexpected << e.caption + ": " + e.text;
    }
  }
  if (refused) {
    return host.result() ? Finding{"transfer", "the ERM check refused the diagram, and a model was made"} : Finding{};
  }
  if (!done || !unexpected.isEmpty() || !host.result()) {
    return {"transfer", "the transfer said: " + unexpected.join(" | ") + (done ? QString() : " (no closing notice)")};
  }
  const L::CModell& m = host.result()->model();
  const Finding broken = invariants::Broken(m);
  if (!broken.kind.isEmpty()) return {"transferred model: " + broken.kind, broken.what};
  RecordingMessageService checked;
  if (!host.result()->p().CheckModell() && !KeyCycleRefusal(s.model(), m, checked.entries())) {
    return {"logical check", "the logical check said: " + checked.texts().join(" | ")};
  }
  return {};
}

// The transfer after every edit; the round trip of the file after a save and reopen and at the
// end of the sequence, since reading the file's type list makes it slow.
Finding Check(Session& s, bool last) {
  Finding f = last || !s.reopenedFrom().isEmpty() || s.reopenFailed() ? RoundTrip(s) : Finding{};
  return f.kind.isEmpty() ? Transferred(s) : f;
}

// ---- replay and shrinking

// A seed with its start diagram and target.
struct Drawn {
  int seed;
  const Start* start;
  QString def;
};

struct Outcome {
  QStringList steps;  // each edit in words
  Finding finding;    // empty: every check held
  int failedAfter = -1;
  QString diagram;  // the diagram the failure left
  bool failed() const { return !finding.kind.isEmpty(); }
};

Outcome Replay(const Drawn& run, std::vector<Edit>& sequence, const QString& folder) {
  Session s(folder, run.def);
  auto project = std::make_shared<K::CProject>();
  run.start->make(*project, run.def, run.seed);
  s.Adopt(project);
  Outcome out;
  out.finding = Check(s, sequence.empty());
  if (out.failed()) out.failedAfter = 0;
  for (std::size_t i = 0; i < sequence.size() && !out.failed(); ++i) {
    out.steps << s.Apply(sequence[i]);
    out.finding = Check(s, i + 1 == sequence.size());
    if (out.failed()) out.failedAfter = static_cast<int>(i) + 1;
  }
  if (out.failed()) out.diagram = Describe(s.model());
  return out;
}

std::vector<Edit> Shrink(const Drawn& run, std::vector<Edit> sequence, const QString& kind, const QString& folder) {
  return seeded::Shrink<Edit>(std::move(sequence), [&](std::vector<Edit>& candidate) -> std::optional<std::size_t> {
    const Outcome o = Replay(run, candidate, folder);
    if (o.finding.kind != kind) return std::nullopt;
    return static_cast<std::size_t>(o.failedAfter);
  });
}

QString Described(const Drawn& run, const Outcome& o) {
  QString text = QString("seed %1, target %2, from %3:").arg(run.seed).arg(run.def, run.start->name);
  if (o.steps.isEmpty()) text += " the start diagram";
  for (qsizetype i = 0; i < o.steps.size(); ++i) text += QString("\n  %1. %2;").arg(i + 1).arg(o.steps[i]);
  return text + "\n  " + o.finding.kind + ": " + o.finding.what + "\n  the diagram:\n" + o.diagram;
}

// Seeds and the number of edits of each, each edit checked.
constexpr int kSeeds = 40;
constexpr int kSteps = 25;

TEST(DiagramEditSequencesTest, EveryDiagramTheErmCheckPassesTransfersIntoAModelTheLogicalCheckPasses) {
  RepeatableSaves saves;  // the run saves thousands of times
  ScopedDefDir defs;
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The first failure of each start diagram, shrunk.
  QSet<QString> failed;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const Start& start = Starts()[static_cast<std::size_t>(seed) % Starts().size()];
    if (failed.contains(start.name)) continue;
    const Drawn run{seed, &start, Targets()[(seed / static_cast<int>(Starts().size())) % Targets().size()]};
    std::mt19937 rng(static_cast<std::uint32_t>(seed));
    std::vector<Edit> sequence;
    for (int i = 0; i < kSteps; ++i) sequence.push_back(dedits::Draw(rng));
    const Outcome o = Replay(run, sequence, folder.path());
    if (!o.failed()) continue;
    failed.insert(start.name);
    sequence.resize(static_cast<std::size_t>(o.failedAfter));
    std::vector<Edit> shortest = Shrink(run, sequence, o.finding.kind, folder.path());
    ADD_FAILURE() << Described(run, Replay(run, shortest, folder.path())).toStdString();
  }
}

}  // namespace
