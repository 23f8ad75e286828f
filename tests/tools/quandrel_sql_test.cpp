// The headless script tool as the engine runs and benchmarks call it.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "logical/script_models.h"
#include "logical/script_support.h"
#include "platform/RecordingMessageService.h"
#include "support/TestEnvironment.h"

namespace {

// Holds the tool's exit code, or -1 when the process did not end normally (crash or timeout), so a
// broken run never matches an expected 0, 1 or 2. It also holds everything the tool wrote to
// standard error.
struct Result {
  int code;
  QString err;
};

// Starts the built tool with the given arguments and waits at most 120 seconds. Messages that the
// tool shows as boxes arrive here as standard-error text.
Result Tool(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(QUANDREL_SQL_TOOL), args);
  p.waitForFinished(120000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

QByteArray Read(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

class QuandrelSqlTest : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  QString dir = TestEnvironment::Root() + "tmp/";
  QString out = dir + "out.sql";
  // Removes the output before each test, so the file-existence checks only see what this test's
  // run wrote.
  void SetUp() override { QFile::remove(out); }
};

TEST_F(QuandrelSqlTest, ExampleWithOptions) {
  // --now fixes the banner date, so 2026-12-14T09:05:07 must appear as 14.12.2026 09:05:07.
  // --select names two tables, so ARTIKEL must not be written.
  const Result r = Tool({"--example", "1", "--def", "interbase.def", "--comments", "--now", "2026-12-14T09:05:07",
                         "--select", "KUNDEN,BESTELLUNG", "--no-indexes", out});
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_EQ(r.err, "");
  const QString script = QString::fromLatin1(Read(out));
  EXPECT_TRUE(script.contains("Generated on:     14.12.2026 09:05:07"));
  EXPECT_TRUE(script.contains("CREATE TABLE KUNDEN (\r\n  KUNDENNR  INTEGER  NOT NULL,"));
  // The key name came with reading the saved example back.
  EXPECT_TRUE(script.contains("  CONSTRAINT PK_KUNDENNR  PRIMARY KEY (KUNDENNR)\r\n"));
  EXPECT_TRUE(script.contains("CREATE TABLE BESTELLUNG"));
  EXPECT_FALSE(script.contains("CREATE TABLE ARTIKEL"));
}

TEST_F(QuandrelSqlTest, FindingsAndRefusalsGiveOne) {
  sscript::Target t("interbase.def");
  smodel::AddTable(t.p(), "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
  // Table B's key name A clashes with entity A, so the model check fails with code 1, and in a
  // full run the script is never written.
  smodel::AddTable(t.p(), "B", "A", {{"K", "INTEGER", 0, 0, true}});
  t.reopen(dir + "dup.dbl");
  Result r = Tool({"--check", dir + "dup.dbl"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "Prüfung auf doppelte Namen\nDoppelte Bezeichnung in der Datenbank\nName1: A\nTyp1 : Entity: A\n\n"
                   "Name2: A\nTyp2:  Entity PK_Name: A\n\n");
  EXPECT_EQ(Tool({dir + "dup.dbl", out}).code, 1);
  EXPECT_FALSE(QFile::exists(out));

  sscript::Target empty("interbase.def");
  // A table with no attributes passes the model check alone (code 0), but the tool's own attribute
  // scan refuses it with 1.
  smodel::AddTable(empty.p(), "LEER", "PK_LEER");
  empty.reopen(dir + "empty.dbl");
  r = Tool({dir + "empty.dbl", out});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "Fehler\nDas Entity hat keine Attribute\nName: LEER\n\n");
  EXPECT_EQ(Tool({"--check", dir + "empty.dbl"}).code, 0);

  // The output folder does not exist, so the writer refuses and the run ends with 1.
  r = Tool({"--example", "2", "--def", "interbase.def", dir + "fehlt/out.sql"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "Hinweis\nDer eingebene Pfad ist ungültig\n\n");
}

TEST_F(QuandrelSqlTest, UnreadableInputGivesTwoAndWritesNothing) {
  QFile bad(dir + "bad.dbl");
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write(QByteArray("DBL\x08\x00\x00\x00", 7) + QByteArray(40, '\xff'));
  bad.close();
  // Covers an unreadable model, a missing model, an example number outside 1 to 3, a definition
  // that is not built in, an unknown option and a missing file argument. Each one must fail with
  // 2, leave a message and write nothing.
  for (const QStringList& args : QList<QStringList>{{dir + "bad.dbl", out},
                                                    {dir + "nicht-da.dbl", out},
                                                    {"--example", "4", "--def", "interbase.def", out},
                                                    {"--example", "1", "--def", "eigene.def", out},
                                                    {"--bogus", dir + "bad.dbl", out},
                                                    {out}}) {
    const Result r = Tool(args);
    EXPECT_EQ(r.code, 2) << args.join(' ').toStdString() << "\n" << r.err.toStdString();
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_FALSE(QFile::exists(out));
  }
}

}  // namespace
