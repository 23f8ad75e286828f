// The headless layout dump on a small model saved for the test.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/diagram/K_EntityBoxContent.h"
#include "conceptual/model/K_Project.h"
#include "frame/DiagramZoom.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"
#include "support/TestEnvironment.h"

namespace {

struct Result {
  int code;
  QStringList lines;
};

Result Tool(QStringList args) {
  QProcess p;
  p.start(QStringLiteral(DBK_LAYOUT_TOOL), args);
  p.waitForFinished(120000);
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, out.split('\n', Qt::SkipEmptyParts)};
}

class DbkLayoutTool : public ::testing::Test {
 protected:
  ScopedDefDir defDir;
  RecordingMessageService messages;
  ktest::SaveChooser chooser;
  K::CProject project;
  QString file = TestEnvironment::Root() + "tmp/layout.dbk";
  K::CEntity* a = nullptr;
  K::CEntity* b = nullptr;
  K::CEntity* s = nullptr;
  K::CRelation* r = nullptr;

  // A and B beside the diamond of r; S, with one attribute, gets two line ends on its left side
  // where only one fits. Chen notation, so the cardinalities show as labels.
  DbkLayoutTool() {
    for (int k = 1; k <= 4; ++k) project.setEntityFontSize(k, 10);
    project.setRelationFontSize(10);
    project.setNotation(2);
    a = ktest::AddEntity(project, "A");
    b = ktest::AddEntity(project, "B");
    s = ktest::AddEntity(project, "S", {"X:CHAR"});
    place(a, 100, 100);
    place(b, 100, 400);
    place(s, 100, 700);
    r = ktest::AddRelation(project, "r", a, b);
    r->setParentCardinality(1);
    r->setChildCardinality(3);
    r->setLabelname("hat");
    r->setTop(100);
    r->setLeft(250);
    for (int i = 0; i < 2; ++i) {
      K::CRelation* more = ktest::AddRelation(project, QString("s%1").arg(i), s, b);
      more->setTop(100 + 5 * i);
      more->setLeft(550 + 10 * i);
    }
  }
  static void place(K::CEntity* e, int top, int left) {
    e->setTop(top);
    e->setLeft(left);
  }
  // Under the test's file name; one that an earlier test left is replaced ("Ja").
  void save() {
    chooser.answer = file;
    RecordingMessageService replace;
    replace.answerYesNo(true);
    QString saved;
    ASSERT_TRUE(project.SaveAs(saved));
  }
  QString id(const K::CObject* o) const { return QString::number(o->getObject_ID()); }
};

TEST_F(DbkLayoutTool, PrintsTheLayoutAsThePaneShowsIt) {
  save();
  const Result res = Tool({file});
  ASSERT_EQ(res.code, 0);
  const QString A = id(a), B = id(b), S = id(s), R = id(r);
  // A without attributes: 10 + 23 wide at least (mark column), name 14 high + 13 + 14 / 2.
  EXPECT_EQ(res.lines.first(), "box " + A + " 100 100 53 34");
  // "hat" at 10 + 1 points: 33 wide, 33 × 0.2 truncated, plus 50 each way.
  EXPECT_TRUE(res.lines.contains("diamond " + R + " 250 100 83 56"));
  // r meets A's right side and B's left side; B's right side has two ends too many for it.
  EXPECT_TRUE(res.lines.contains("station " + A + " right 153 117 " + R));
  EXPECT_TRUE(res.lines.contains("station " + B + " left 400 117 " + R));
  EXPECT_TRUE(res.lines.contains(
      "warning Hinweis|Es gibt zu wenige Stationen in der Leftliste, Höhe des Entities zu klein\\r\\nS"));
  EXPECT_TRUE(res.lines.contains("segment " + R + " 153 117 178 117 1 0"));
  EXPECT_TRUE(res.lines.contains("label " + R + " 171 120 1"));  // "cn" is 16 wide in the Chen font
  EXPECT_TRUE(res.lines.contains("label " + R + " 376 117 n"));
  // Kinds in their order: boxes, diamonds, stations, warnings, segments, labels.
  QStringList kinds;
  for (const QString& line : res.lines) {
    const QString kind = line.section(' ', 0, 0);
    if (kinds.isEmpty() || kinds.last() != kind) kinds << kind;
  }
  EXPECT_EQ(kinds, (QStringList{"box", "diamond", "station", "warning", "segment", "label"}));
  EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(DbkLayoutTool, OptionsAreAppliedAfterLoading) {
  save();
  FixedTextMeasurer m;
  struct Case {
    QStringList options;
    int zoom, show, types;
    QString diamond;  // the size of r's diamond
  };
  const Case cases[] = {
      {{"--zoom", "50"}, 50, 1, 3, "125 50 68 53"},  // 5 + 1 points: "hat" 18 wide
      {{"--show", "4"}, 100, 4, 3, "250 100 83 56"},
      {{"--show", "5", "--types", "1"}, 100, 5, 1, "250 100 83 56"},
      {{"--show", "5", "--types", "4"}, 100, 5, 4, "250 100 83 56"},
      {{"--step", "-99"}, 100, 1, 3, "250 100 25 25"},
      {{"--step", "4", "--zoom", "10"}, 10, 1, 3, "25 10 65 53"},  // 1 + 4 points
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.join(' ').toStdString());
    const Result res = Tool(c.options + QStringList{file});
    ASSERT_EQ(res.code, 0);
    EXPECT_TRUE(res.lines.contains("diamond " + id(r) + " " + c.diamond));
    for (const K::CEntity* e : {a, b, s}) {
      const EntityBoxSize size = MeasureEntityBox(K::MakeBoxContent(*e, TEntityShow{c.show, c.types, c.zoom}), m);
      EXPECT_TRUE(res.lines.contains(QString("box %1 %2 %3 %4 %5")
                                         .arg(e->getObject_ID())
                                         .arg(ZoomScale(e->getLeft(), c.zoom, 100))
                                         .arg(ZoomScale(e->getTop(), c.zoom, 100))
                                         .arg(size.Width)
                                         .arg(size.Height)))
          << e->getName().toStdString();
    }
  }
}

TEST_F(DbkLayoutTool, BadFilesAndArguments) {
  QFile junk(TestEnvironment::Root() + "tmp/junk.dbk");
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a model");
  junk.close();
  struct Case {
    QStringList args;
    int code;
  };
  const Case cases[] = {
      {{TestEnvironment::Root() + "tmp/missing.dbk"}, 1},
      {{junk.fileName()}, 1},
      {{}, 2},
      {{"--zoom", "x", junk.fileName()}, 2},
      {{"--zoom"}, 2},
      {{"--wide", junk.fileName()}, 2},
      {{junk.fileName(), junk.fileName()}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Tool(c.args).code, c.code) << c.args.join(' ').toStdString();
}

// Fonts out of all measure, a factor that is no number and coordinates at the int32 limits.
TEST_F(DbkLayoutTool, ExtremeValuesLayOutWithoutOverflow) {
  project.setRelationFontSize(-5);
  for (int k = 1; k <= 4; ++k) project.setEntityFontSize(k, 100000);
  project.setZusatzFaktorY(std::nan(""));
  place(a, INT32_MAX, INT32_MIN);
  place(b, INT32_MIN, INT32_MAX);
  r->setTop(INT32_MAX);
  r->setLeft(INT32_MIN);
  save();
  for (const char* zoom : {"200", "10"}) {
    const Result res = Tool({"--zoom", zoom, file});
    ASSERT_EQ(res.code, 0);
    // The relation font counts as 1 point, the factor as 0.2: "hat" at 1 + 1 points.
    EXPECT_EQ(res.lines.filter(QRegularExpression("^diamond " + id(r) + " -?\\d+ -?\\d+ 56 51$")).size(), 1)
        << res.lines.join('\n').toStdString();
  }
}

}  // namespace
