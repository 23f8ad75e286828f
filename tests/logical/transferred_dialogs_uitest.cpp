// OK without a change in a table or relation dialog of a transferred model changes nothing its
// script says, nor what the diagram draws of it (relation names, cardinalities, pairs, weak
// relations and tables): every kind drawn, transferred for each target with an engine here, every
// table and relation dialog of it in turn, through the program's own dialog service.
#include <gtest/gtest.h>

#include <QApplication>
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
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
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
  // runs, after in (when given) did its part in the dialog. What went otherwise (no dialog, a box,
  // OK refused) is said; empty when nothing.
  static QString PressOk(const std::function<void()>& edit, const std::function<void(QDialog&)>& in = {}) {
    RecordingMessageService messages;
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
    if (!messages.entries().isEmpty()) went += " said: " + messages.texts().join(" | ");
    return went;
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
    const QString went = PressOk([relation] { relation->Edit(); }, [&opensWeak](QDialog& d) {
      opensWeak = d.findChild<QRadioButton*>("RWeakRelation")->isChecked();
    });
    if (line.isWeak() != marked || opensWeak != marked) {
      shown << QString("relation %1 marked %2 drawn weak %3 opens weak %4")
                   .arg(relation->getName())
                   .arg(marked)
                   .arg(line.isWeak())
                   .arg(opensWeak);
    }
    judge("relation " + relation->getName(), went);
  }

  EXPECT_EQ(changed.join("\n").toStdString(), "");
  EXPECT_EQ(shown.join("\n").toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Targets, TransferredDialogs,
                         ::testing::ValuesIn(transfer::KindCases([](const transfer::KindCase& c) { return transfer::Transfers(c.kind); })),
                         transfer::KindCaseName);

}  // namespace
