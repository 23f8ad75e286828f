// OK without a change in a table or relation dialog of a transferred model changes nothing its
// script says, nor what the diagram draws of it (relation names, cardinalities, pairs, weak
// relations and tables), and each relation opens with a choice on both sides: every kind drawn,
// transferred for each target with an engine here, every table and relation dialog of it in
// turn, through the program's own dialog service. A plain relation made into a weak table,
// before and after, leaves the table weak with its whole key.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <ostream>

#include "engines/engine_support.h"
#include "engines/transferred_kinds.h"
#include "logical/diagram/ui/L_RelationLineItem.h"
#include "logical/dialogs/L_UiDialogService.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_ForeignKeys.h"
#include "logical/model/L_Modell.h"
#include "platform/Clock.h"

namespace {

// The first line in which two texts differ, as "before" -> "after".
QString FirstDifference(const QStringList& a, const QStringList& b) {
  for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
    if (a.value(i) != b.value(i)) return "\"" + a.value(i) + "\" -> \"" + b.value(i) + "\"";
  }
  return QString();
}

// What the script does not say of a model but its diagram and file keep: each relation's name,
// cardinalities and pairs, each table's weak flags.
QStringList Drawn(const L::CModell& m) {
  QHash<std::int32_t, QString> columns;
  QStringList lines;
  for (const L::CEntity* t : m.getEntityList()) {
    for (std::int32_t i = 0; i < t->getAttribCount(); ++i)
      columns.insert(t->getAttrib(i)->getObject_ID(), t->getName() + "." + t->getAttrib(i)->getName());
    lines << QString("table %1 weak entity %2 weak by relation %3")
                 .arg(t->getName())
                 .arg(t->isWeakEntity())
                 .arg(t->isWeakByRelation());
  }
  for (const L::CRelation* r : m.getRelationList()) {
    QStringList pairs;
    for (std::int32_t i = 0; i < r->getAttrib_ID_Count(); ++i)
      pairs << columns.value(r->getParent_Attrib_ID(i)) + "=" + columns.value(r->getChild_Attrib_ID(i));
    lines << QString("relation %1 %2:%3 %4%5")
                 .arg(r->getName())
                 .arg(r->getParentCardinality())
                 .arg(r->getChildCardinality())
                 .arg(pairs.join(", "), r->getWeakRelation() ? " weak" : "");
  }
  return lines;
}

class TransferredDialogs : public ::testing::TestWithParam<transfer::KindCase> {
 protected:
  TransferredDialogs() { L::InstallDialogService(&service); }
  ~TransferredDialogs() override { L::InstallDialogService(nullptr); }

  // Runs edit, which opens one dialog, and presses its OK as soon as the dialog's event loop
  // runs, after in (when given) did its part in the dialog; the names asked for are answered in
  // turn. What went otherwise (no dialog, a box, OK refused) is said; empty when nothing.
  static QString PressOk(const std::function<void()>& edit, const std::function<void(QDialog&)>& in = {},
                         const QStringList& names = {}) {
    RecordingMessageService messages;
    for (const QString& name : names) messages.answerText(name);
    QString went;
    QMetaObject::invokeMethod(
        qApp,
        [&went, &in] {
          auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
          if (!dialog) {
            went = "no dialog opened";
            return;
          }
          if (in) in(*dialog);
          QTest::mouseClick(dialog->findChild<QPushButton*>("BnOk"), Qt::LeftButton);
          if (dialog->isVisible()) {
            went = "OK was refused";
            dialog->reject();
          }
        },
        Qt::QueuedConnection);
    edit();
    QCoreApplication::processEvents();  // the press, when no dialog took it
    QStringList said;
    for (const RecordingMessageService::Entry& e : messages.entries()) {
      if (names.isEmpty() || e.kind != "input") said << e.text;
    }
    if (!said.isEmpty()) went += " said: " + said.join(" | ");
    return went;
  }

  // A table with a key and a plain relation from it into each weak table, each made in the
  // relation dialog with the key copied: every weak table stays weak and keeps each column of its
  // key clause. Deleting the relations and the table again gives the script back byte for byte.
  // What went otherwise is said, one line each; empty when nothing.
  QStringList PlainRelationsIntoWeakTables(sscript::Target& t, const L::TScriptOptions& options) {
    QList<L::CEntity*> weak;
    for (L::CEntity* table : t.p().getEntityList()) {
      if (table->isWeakByRelation()) weak << table;
    }
    if (weak.isEmpty()) return {};
    const QString script = t.script(options);
    QHash<L::CEntity*, QStringList> keys;
    for (L::CEntity* w : weak) keys.insert(w, KeyColumns(t.model(), *w));

    // Typed as a key the target has: the first weak table's first key column.
    const L::CAttrib* like = L::KeyColumns(*weak.first()).value(0);
    auto zusatz = std::make_unique<L::CEntity>("ZUSATZ", true, &t.p(), t.p().getCounter());
    auto key = std::make_unique<L::CAttrib>(t.p().getDataBase_TypListe(), "ZUSATZ_NR", t.p().getCounter());
    if (like) key->setDBS_DataTyp(like->getDataTypName(), like->getDatentypLen1(), like->getDatentypLen2());
    key->setPrimaryKey(true);
    key->setNotNull(true);
    zusatz->addAttrib(std::move(key));
    zusatz->setPKName("PK_ZUSATZ");
    L::CEntity* parent = t.p().AddEntity(std::move(zusatz));

    QStringList went;
    QList<L::CRelation*> made;
    for (L::CEntity* w : weak) {
      const QString name = QString("ZUSATZ_R%1").arg(made.size() + 1);
      auto relation = std::make_unique<L::CRelation>(&t.p(), name, t.p().getCounter());
      relation->setFK_Name("FK_" + name);
      relation->setParentEntity_ID(parent->getObject_ID());
      relation->setChildEntity_ID(w->getObject_ID());
      bool accepted = false;
      const QString said = PressOk(
          [&] { accepted = service.EditRelation(t.p(), *relation, parent, w, *t.p().getCounter(), true); },
          [](QDialog& d) { d.findChild<QAction*>("LkPrimaerschluesselUebertragen")->trigger(); }, {"ZUSATZ_NR"});
      if (!said.isEmpty() || !accepted) went << "relation into " + w->getName() + ": " + said;
      if (!accepted) continue;
      made << t.p().AddRelation(std::move(relation));
      if (!w->isWeakByRelation()) went << w->getName() + " is no longer weak";
      const QStringList now = KeyColumns(t.model(), *w);
      for (const QString& column : keys.value(w)) {
        if (!now.contains(column)) went << w->getName() + "'s key lost " + column + ": " + now.join(", ");
      }
    }
    for (L::CRelation* r : made) t.model().DeleteCObject(r, false);
    t.model().DeleteCObject(parent, false);
    const QString after = t.script(options);
    if (after != script) went << "deleted again: " + FirstDifference(script.split("\r\n"), after.split("\r\n"));
    return went;
  }
  // The columns of the table's key clause in the script.
  static QStringList KeyColumns(L::CModell& m, const L::CEntity& table) {
    const QString clause = sscript::KeyClause(m, table);
    return clause.isEmpty() ? QStringList() : clause.section('(', 1).chopped(1).split(", ");
  }

  ScopedDefDir defs;
  L::UiDialogService service;
  FixedClock clock{QDateTime(QDate(2024, 3, 1), QTime(12, 0))};
  struct ClockInstalled {
    explicit ClockInstalled(Clock& c) { InstallClock(&c); }
    ~ClockInstalled() { InstallClock(nullptr); }
  } clockInstalled{clock};
};

TEST_P(TransferredDialogs, OkWithoutAChangeKeepsTheModel) {
  const transfer::KindCase& c = GetParam();
  K::CProject source;
  transfer::Build(source, c.target.def, c.kind);
  const transfer::Transferred made = transfer::Transfer(source, c.target.def);
  ASSERT_EQ(made.said, transfer::Success());
  ASSERT_NE(made.target, nullptr);
  sscript::Target& t = *made.target;
  const L::TScriptOptions options = engine::EveryOption();

  EXPECT_EQ(PlainRelationsIntoWeakTables(t, options).join("\n").toStdString(), "");

  // Each dialog is judged by the model just before it, so each change is told once, where made.
  QStringList changed;
  auto state = [&] { return t.script(options).split("\r\n") + Drawn(t.model()); };
  QStringList before = state();
  auto judge = [&](const QString& what, const QString& went) {
    if (!went.isEmpty()) changed << what + ": " + went;
    const QStringList now = state();
    if (now != before) changed << what + ": " + FirstDifference(before, now);
    before = now;
  };
  for (L::CEntity* table : t.p().getEntityList().toList())
    judge("table " + table->getName(), PressOk([table] { table->Edit(); }));
  // A relation the transfer marked weak is drawn and opens as one; no other opens weak.
  QStringList shown;
  for (L::CRelation* relation : t.p().getRelationList().toList()) {
    const bool marked = relation->getWeakRelation();
    L::RelationLineItem line(relation);
    line.Refresh(true);
    bool opensWeak = false;
    int parentItem = 0;
    int childItem = 0;
    const QString went = PressOk([relation] { relation->Edit(); }, [&](QDialog& d) {
      opensWeak = d.findChild<QRadioButton*>("RWeakRelation")->isChecked();
      parentItem = d.findChild<QComboBox*>("cbParentCardinality")->currentIndex();
      childItem = d.findChild<QComboBox*>("cbChildCardinality")->currentIndex();
    });
    if (line.isWeak() != marked || opensWeak != marked) {
      shown << QString("relation %1 marked %2 drawn weak %3 opens weak %4")
                   .arg(relation->getName())
                   .arg(marked)
                   .arg(line.isWeak())
                   .arg(opensWeak);
    }
    // Item 0 is "keine Auswahl", -1 a code outside the list.
    if (parentItem < 1 || childItem < 1) {
      shown << QString("relation %1 %2:%3 opens with items %4:%5")
                   .arg(relation->getName())
                   .arg(relation->getParentCardinality())
                   .arg(relation->getChildCardinality())
                   .arg(parentItem)
                   .arg(childItem);
    }
    judge("relation " + relation->getName(), went);
  }

  EXPECT_EQ(changed.join("\n").toStdString(), "");
  EXPECT_EQ(shown.join("\n").toStdString(), "");
  EXPECT_EQ(PlainRelationsIntoWeakTables(t, options).join("\n").toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Targets, TransferredDialogs,
                         ::testing::ValuesIn(transfer::KindCases([](const transfer::KindCase& c) { return transfer::Transfers(c.kind); })),
                         transfer::KindCaseName);

}  // namespace
