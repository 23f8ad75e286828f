// OK without a change in a table or relation dialog of a transferred model changes nothing its
// script says: every kind drawn, transferred for each target with an engine here, every table
// and relation dialog of it in turn, through the program's own dialog service.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <ostream>

#include "engines/engine_support.h"
#include "engines/transferred_kinds.h"
#include "logical/dialogs/L_UiDialogService.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "platform/Clock.h"

namespace {

// The first line in which two scripts differ, as "before" -> "after".
QString FirstDifference(const QString& before, const QString& after) {
  const QStringList a = before.split("\r\n");
  const QStringList b = after.split("\r\n");
  for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
    if (a.value(i) != b.value(i)) return "\"" + a.value(i) + "\" -> \"" + b.value(i) + "\"";
  }
  return QString();
}

class TransferredDialogs : public ::testing::TestWithParam<transfer::KindCase> {
 protected:
  TransferredDialogs() { L::InstallDialogService(&service); }
  ~TransferredDialogs() override { L::InstallDialogService(nullptr); }

  // Runs edit, which opens one dialog, and presses its OK as soon as the dialog's event loop
  // runs. What went otherwise (no dialog, a box, OK refused) is said; empty when nothing.
  static QString PressOk(const std::function<void()>& edit) {
    RecordingMessageService messages;
    QString went;
    QMetaObject::invokeMethod(
        qApp,
        [&went] {
          auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
          if (!dialog) {
            went = "no dialog opened";
            return;
          }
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

TEST_P(TransferredDialogs, OkWithoutAChangeKeepsTheScript) {
  const transfer::KindCase& c = GetParam();
  K::CProject source;
  transfer::Build(source, c.target.def, c.kind);
  const transfer::Transferred made = transfer::Transfer(source, c.target.def);
  ASSERT_EQ(made.said, transfer::Success());
  ASSERT_NE(made.target, nullptr);
  sscript::Target& t = *made.target;
  const L::TScriptOptions options = engine::EveryOption();

  // Each dialog is judged by the script just before it, so each change is told once, where made.
  QStringList changed;
  QString script = t.script(options);
  auto judge = [&](const QString& what, const QString& went) {
    if (!went.isEmpty()) changed << what + ": " + went;
    const QString now = t.script(options);
    if (now != script) changed << what + ": " + FirstDifference(script, now);
    script = now;
  };
  for (L::CEntity* table : t.p().getEntityList().toList())
    judge("table " + table->getName(), PressOk([table] { table->Edit(); }));
  for (L::CRelation* relation : t.p().getRelationList().toList())
    judge("relation " + relation->getName(), PressOk([relation] { relation->Edit(); }));

  EXPECT_EQ(changed.join("\n").toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Targets, TransferredDialogs,
                         ::testing::ValuesIn(transfer::KindCases([](const transfer::KindCase& c) { return transfer::Transfers(c.kind); })),
                         transfer::KindCaseName);

}  // namespace
