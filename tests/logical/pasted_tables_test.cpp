// The names tables get when they are pasted into a logical model, from a model of the same or
// of another target: names the receiving target takes, its reserved words refused, "_Kopie"
// within its maximum and without regard to letter case.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "frame/ModelNames.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/script_models.h"
#include "logical/script_support.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"

namespace {

struct Column {
  QString name;
  QString check = {};  // the check's name; its condition names the column
};

struct Table {
  QString name;
  QString pk = {};
  QList<Column> columns = {{"ID"}};  // ID is the key; read without a key name, the key is named PK_ID
};

// Every column is INTEGER, and only the one named ID is the key. A check name gives the column a
// check whose condition names the column, so a renamed column shows whether its check's condition
// followed the rename.
void Add(L::CProject& p, const Table& t) {
  L::CEntity* table = smodel::AddTable(p, t.name, t.pk);
  for (const Column& c : t.columns) {
    L::CAttrib* a = smodel::AddColumn(p, table, {c.name, "INTEGER", 0, 0, c.name == "ID"});
    if (c.check.isEmpty()) continue;
    a->setCheck(true);
    a->setCheckName(c.check);
    a->setCheckText("CHECK (" + c.name + " > 0)");
  }
}

// "NAME (PK): COLUMN [CHECK: CONDITION], ..."
QString Described(const L::CEntity& t) {
  QStringList columns;
  for (std::int32_t i = 0; i < t.getAttribCount(); ++i) {
    const L::CAttrib& a = *t.getAttrib(i);
    columns << (a.getCheckName().isEmpty() ? a.getName()
                                           : a.getName() + " [" + a.getCheckName() + ": " + a.getCheckText() + "]");
  }
  return t.getName() + " (" + t.getPKName() + "): " + columns.join(", ");
}

const QString kNote = "Es gibt schon ein Entity mit diesem Namen";
// The expected text of one recorded entry that stands for count occurrences of the same message.
QString Counted(const QString& text, int count) { return text + QString("\r\n\r\n(%1-mal aufgetreten)").arg(count); }
QString Reserved(const QString& word) {
  return "Fehler in der Namensgebung,\r\nder gewählte Name wird intern in der Datenbank verwendet\r\n" + word;
}

// k31 has 31 characters, the length the cutting target in these cases treats as its maximum.
// kLongColumn plus X and plus Y both cut to LIEFERANTENBEZEICHNUNG_DER_FILI, so the second one is
// numbered as LIEFERANTENBEZEICHNUNG_DER_FI_2, the number replacing the last two letters.
const QString k31 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_AAAA";
const QString kLongTable = "KUNDENSTAMMDATEN_DER_FILIALE_NORD_WEST_AB";
const QString kLongColumn = "LIEFERANTENBEZEICHNUNG_DER_FILIALE_NORD_";

TEST(PastedTablesTest, PastedNamesAreNamesTheReceivingTargetTakes) {
  // With _Kopie the base gives up six characters per suffix to stay at 31: k31 becomes
  // ABCDEFGHIJKLMNOPQRSTUVWXY_Kopie, 25 plus 6. Once only A is left before five suffixes, later
  // copies cut the last suffix and take a number. A column that already fits keeps its name, and
  // the cut one is numbered even when it comes first. OFFSET and offset are refused alike, as are
  // the invalid names _T and 1WERT, and each pair of refusals is counted into one entry.
  const struct Case {
    const char* what;
    const char* from;
    QList<Table> copied;
    const char* into;
    QList<Table> there;
    QStringList filed;
    QList<RecordingMessageService::Entry> messages;
  } cases[] = {
      {"names that fit stay as they are, letter case and all",
       "postgre_sql.def",
       {{"Kunde", "pk_Kunde", {{"ID", "ch_Id"}, {"Name"}, {"KUNDE NR"}}}},
       "ms_sqlserver.def",
       {},
       {"Kunde (pk_Kunde): ID [ch_Id: CHECK (ID > 0)], Name, KUNDE NR"},
       {}},
      {"too long for Firebird: cut, a column cut to another's name numbered, its check following it",
       "postgre_sql.def",
       {{kLongTable, "PK_" + kLongTable,
         {{"ID"}, {kLongColumn + "X", "CH_" + kLongColumn + "X"}, {kLongColumn + "Y"}}}},
       "firebird3.0.def",
       {},
       {"KUNDENSTAMMDATEN_DER_FILIALE_NO (PK_KUNDENSTAMMDATEN_DER_FILIALE): ID, "
        "LIEFERANTENBEZEICHNUNG_DER_FILI [CH_LIEFERANTENBEZEICHNUNG_DER_F: CHECK (LIEFERANTENBEZEICHNUNG_DER_FILI > 0)], "
        "LIEFERANTENBEZEICHNUNG_DER_FI_2"},
       {}},
      {"a column cut to the name of one that fits: the cut one is numbered",
       "postgre_sql.def",
       {{"T", "", {{kLongColumn + "X"}, {"LIEFERANTENBEZEICHNUNG_DER_FILI"}}}},
       "firebird3.0.def",
       {},
       {"T (): LIEFERANTENBEZEICHNUNG_DER_FI_2, LIEFERANTENBEZEICHNUNG_DER_FILI"},
       {}},
      {"_Kopie at the maximum: the name gives way",
       "firebird3.0.def",
       {{k31}},
       "firebird3.0.def",
       {{k31}},
       {"ABCDEFGHIJKLMNOPQRSTUVWXY_Kopie (PK_ID): ID"},
       {{"warning", "Hinweis", kNote}}},
      {"a long run of one 31-letter name: _Kopie while there is room, then numbers",
       "firebird3.0.def",
       {{k31}, {k31}, {k31}, {k31}, {k31}, {k31}, {k31}, {k31}},
       "firebird3.0.def",
       {{k31}},
       {"ABCDEFGHIJKLMNOPQRSTUVWXY_Kopie (PK_ID): ID", "ABCDEFGHIJKLMNOPQRS_Kopie_Kopie (PK_ID): ID",
        "ABCDEFGHIJKLM_Kopie_Kopie_Kopie (PK_ID): ID", "ABCDEFG_Kopie_Kopie_Kopie_Kopie (PK_ID): ID",
        "A_Kopie_Kopie_Kopie_Kopie_Kopie (PK_ID): ID", "A_Kopie_Kopie_Kopie_Kopie_Kop_2 (PK_ID): ID",
        "A_Kopie_Kopie_Kopie_Kopie_Kop_3 (PK_ID): ID", "A_Kopie_Kopie_Kopie_Kopie_Kop_4 (PK_ID): ID"},
       {{"warning", "Hinweis", Counted(kNote, 1 + 2 + 3 + 4 + 5 + 6 + 6 + 6)}}},
      {"letter case: T_KOPIE takes the name T_Kopie",
       "postgre_sql.def",
       {{"T"}},
       "postgre_sql.def",
       {{"T"}, {"T_KOPIE"}},
       {"T_Kopie_Kopie (PK_ID): ID"},
       {{"warning", "Hinweis", Counted(kNote, 2)}}},
      {"a reserved word of the target: that table is not filed, the others are",
       "firebird3.0.def",
       {{"ZEITRAUM", "PK_ZEITRAUM", {{"ID"}, {"OFFSET"}}}, {"KUNDE"}, {"ZEITRAUM2", "", {{"offset"}}}},
       "postgre_sql.def",
       {},
       {"KUNDE (PK_ID): ID"},
       {{"error", "Fehler", Counted(Reserved("OFFSET"), 2)}}},
      {"names cleaned by the target's rules, which take no blank",
       "ms_sqlserver.def",
       {{"KUNDE NR", "PK KUNDE", {{"ID"}, {"Größe", "ch größe"}}}},
       "postgre_sql.def",
       {},
       {"KUNDE_NR (PK_KUNDE): ID, GROESSE [CH_GROESSE: CHECK (GROESSE > 0)]"},
       {}},
      {"key and check names that cannot be names take the dialogs' proposals",
       "postgre_sql.def",
       {{"T", "1PK", {{"ID", "_1"}, {"WERT", "ORDER"}}}},
       "postgre_sql.def",
       {},
       {"T (PK_T): ID [CH_ID: CHECK (ID > 0)], WERT [CH_WERT: CHECK (WERT > 0)]"},
       {}},
      {"a table or column name that cannot be one: not filed, with the invalid-name box",
       "postgre_sql.def",
       {{"_T"}, {"U", "", {{"ID"}, {"1WERT"}}}, {"V"}},
       "postgre_sql.def",
       {},
       {"V (PK_ID): ID"},
       {{"error", "Fehler", Counted(InvalidNameText(), 2)}}},
  };
  // One folder serves every case; the file names restart at copy-0 in each case because files is
  // built anew.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  RecordingMessageService messages;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each copied table is saved to a file of its own from a model of the source target. All files
    // of a case then go to one PasteTables call, so names filed earlier in the call count as taken
    // for later ones.
    sscript::Target source(c.from);
    QStringList files;
    for (const Table& t : c.copied) {
      Add(source.p(), t);
      const QString file = folder.filePath(QString("copy-%1.tmp").arg(files.size()));
      source.model().getEntityList().last()->SaveToFileName(file);
      files << file;
    }
    sscript::Target target(c.into);
    for (const Table& t : c.there) Add(target.p(), t);
    // Cleared after the target's own tables are added, so only the paste's messages are compared.
    messages.clear();
    const QList<L::CEntity*> filed = target.p().PasteTables(files, 100);
    QStringList described;
    for (const L::CEntity* t : filed) described << Described(*t);
    EXPECT_EQ(described, c.filed);
    EXPECT_EQ(messages.entries(), c.messages);
    // Refused tables add nothing: the model grows by exactly the number of filed tables.
    EXPECT_EQ(target.model().getEntityCount(), c.there.size() + c.filed.size());
  }
}

}  // namespace
