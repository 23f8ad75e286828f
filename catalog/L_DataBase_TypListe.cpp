/*
 * Reads and writes the catalogue of one target system. readDefFile takes a definition text file
 * line by line, by position, into the settings and the shared TypeWordLists. SaveToFile and
 * LoadFromFile keep the same settings in a versioned block of the model file. Every load starts
 * with reset, so nothing of an earlier catalogue survives. appendDataTyp is the single way types
 * enter, and it tracks the first string type as they arrive. The name services check names against
 * the loaded length limit and the reserved words.
 */
#include "catalog/L_DataBase_TypListe.h"

#include "catalog/BuiltInDefinitions.h"
#include "catalog/DefFolder.h"
#include "catalog/DefText.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "platform/Codec.h"
#include "platform/IOError.h"

namespace L {

namespace {

// The text after the first "=", as it stands; "" without one.
QString ValueAfterEquals(const QString& line) {
  const qsizetype at = line.indexOf(QLatin1Char('='));
  return at < 0 ? QString() : line.mid(at + 1);
}

// Only the exact value "1" counts as true. "Generator=1" is true, while "Generator= 1",
// "Generator=true" and a line without "=" are false.
bool IsOne(const QString& line) { return ValueAfterEquals(line) == QLatin1String("1"); }

// The file writes line breaks as "#13" and "#10". A value ";#13#10" becomes ";" followed by CR LF.
QString WithLineBreaks(QString s) {
  s.replace(QLatin1String("#13"), QLatin1String("\r"));
  s.replace(QLatin1String("#10"), QLatin1String("\n"));
  return s;
}

// The file to read for fileName, with the notice and the fallback of a missing one.
QString DefinitionFileToRead(const QString& fileName) {
  QString path = catalog::ResolveFileNoCase(fileName);
  if (!path.isEmpty()) return path;
  ShowErrorBox(QStringLiteral("Fehler"),
               QStringLiteral("Die Datenbank-Datentyp-Datei ist nicht vorhanden:\r\n") + fileName);
  // When even the fallback cannot be resolved, its unresolved path is returned unchanged.
  const QString fallback = DefDir + QStringLiteral("Datenbank.def");
  path = catalog::ResolveFileNoCase(fallback);
  return path.isEmpty() ? fallback : path;
}

}  // namespace

// Wraps the out-parameter getter. A bad index shows the error box and yields "Error" with code -1.
TDataTyp CDataBase_TypListe::getDataTyp(std::int32_t index) const {
  TDataTyp t;
  lists_.getDataTyp(index, t);
  return t;
}

QString CDataBase_TypListe::getReservedWord(std::int32_t index) const {
  QString w;
  lists_.getReservedWord(index, w);
  return w;
}

// Assigning a fresh object restores every default: quote "'", both terminators ";",
// DefaultStringTyp "VARCHAR", FirstStringTypIndex -1 and empty lists.
void CDataBase_TypListe::reset() { *this = CDataBase_TypListe(); }

void CDataBase_TypListe::appendDataTyp(const TDataTyp& entry) {
  lists_.appendDataTyp(entry);
  // Only the first T_STRING or T_VSTRING entry is recorded. For codes X, T_VSTRING, T_STRING in
  // that order, the index becomes 1 and the name is that of the second entry.
  if (FirstStringTypIndex < 0 && (entry.Typ == T_STRING || entry.Typ == T_VSTRING)) {
    FirstStringTypIndex = lists_.getDataTypCount() - 1;
    DefaultStringTyp = entry.Name;
  }
}

QString CDataBase_TypListe::LoadFromDefFile(const QString& fileName) {
  readDefFile(fileName);
  return DBSName;
}

void CDataBase_TypListe::LoadFromDefFile(const QString& fileName, QString& dbsName) {
  readDefFile(fileName);
  dbsName = DBSName;
}

QString CDataBase_TypListe::LoadTargetDefFile(const QString& fileName) {
  const QString path = readDefFile(fileName);
  // Every name of a model has a character at least, and every column a type.
  if (MaxNameLength < 1 || getDataTypCount() == 0)
    throw IOError::InFile(QStringLiteral("Die Datenbank-Definition ist unvollständig"), path);
  return DBSName;
}

QString CDataBase_TypListe::readDefFile(const QString& fileName) {
  // The built-in files are written before the name is resolved, so a built-in definition name can
  // be found even on a first run.
  WriteDefaultDefFiles();
  const QString path = DefinitionFileToRead(fileName);
  // The reset follows the resolving, so the notice about a missing file comes before the catalogue
  // is emptied.
  reset();
  auto r = catalog::DefTextReader::OfFile(path);
  // No key is checked: each setting is taken by its position and the text before "=" is ignored. A
  // missing or extra line therefore shifts every setting after it.
  r.readNumberLine();  // format version
  DBSName = r.readLine();
  DBSRemark = r.readLine();
  Generator = IsOne(r.readLine());
  // A value that is no number warns and sets 0, which means no sequence support.
  if (!TryStrToInt32(ValueAfterEquals(r.readLine()), Sequenz)) {
    ShowWarningBox(QStringLiteral("Fehler"), QStringLiteral("Fehlerhafter Wert im Eintrag Sequenz"));
    Sequenz = 0;
  }
  Domains = IsOne(r.readLine());
  IntegerIdentify = IsOne(r.readLine());
  IntegerAutoIncrement = IsOne(r.readLine());
  NumericAutoNumber = IsOne(r.readLine());
  Quote = ValueAfterEquals(r.readLine());
  BracketBegin = ValueAfterEquals(r.readLine());
  BracketEnd = ValueAfterEquals(r.readLine());
  BlockCommentBegin = ValueAfterEquals(r.readLine());
  BlockCommentEnd = ValueAfterEquals(r.readLine());
  LineComment = ValueAfterEquals(r.readLine());
  Terminator = WithLineBreaks(ValueAfterEquals(r.readLine()));
  BlockTerminator = WithLineBreaks(ValueAfterEquals(r.readLine()));
  BlankEnabled = IsOne(r.readLine());
  MaxNameLength = r.readNumberLine();
  // Two lines are skipped unread.
  r.readLine();  // column titles
  r.readLine();
  // ReadDefTypePairs stops at the end of the file. A count larger than the pairs present yields
  // fewer types, which LoadTargetDefFile then checks for zero.
  const std::int32_t pairs = r.readNumberLine();
  catalog::ReadDefTypePairs(r, pairs, path, [this](const TDataTyp& t) { appendDataTyp(t); });
  r.readLine();  // section title
  catalog::ReadDefWords(r, lists_);
  return path;
}

// This layout must match the version-5 branch of LoadFromFile field for field. FirstStringTypIndex
// and DefaultStringTyp are not stored, because appendDataTyp recomputes them on load.
void CDataBase_TypListe::SaveToFile(BinWriter& file) const {
  file.writeInt32(kBlockVersion);
  WriteLStr(file, DBSName);
  WriteLStr(file, DBSRemark);
  file.writeBool(Generator);
  file.writeInt32(Sequenz);
  file.writeBool(Domains);
  file.writeBool(IntegerIdentify);
  file.writeBool(IntegerAutoIncrement);
  file.writeBool(NumericAutoNumber);
  file.writeInt32(MaxNameLength);
  // Two reserved zeros, which LoadFromFile reads and discards.
  file.writeInt32(0);
  file.writeInt32(0);
  file.writeInt32(lists_.getDataTypCount());
  for (std::int32_t i = 0; i < lists_.getDataTypCount(); ++i) {
    const TDataTyp t = getDataTyp(i);
    WriteLStr(file, t.Name);
    file.writeInt32(t.Typ);
  }
  // Writes the eight syntax strings in the same order that LoadFromFile reads them.
  for (const QString* s : {&Quote, &BracketBegin, &BracketEnd, &BlockCommentBegin, &BlockCommentEnd, &LineComment,
                           &Terminator, &BlockTerminator})
    WriteLStr(file, *s);
  file.writeBool(BlankEnabled);
  file.writeInt32(lists_.getReservedWordCount());
  for (std::int32_t i = 0; i < lists_.getReservedWordCount(); ++i) WriteLStr(file, getReservedWord(i));
}

void CDataBase_TypListe::LoadFromFile(BinReader& file) {
  // Older blocks are accepted and told apart by version below.
  const std::int32_t version = file.readVersion(kBlockVersion, QStringLiteral("Der Katalog des Zielsystems"));
  reset();
  DBSName = ReadLStr(file);
  DBSRemark = ReadLStr(file);
  Generator = file.readBool();
  // Before version 3 the option was a flag. True maps to 31, which is kSeqSupported plus the
  // increment, start, minimum and maximum bits (1+2+4+8+16).
  if (version < 3)
    Sequenz = file.readBool() ? 31 : 0;
  else
    Sequenz = file.readInt32();
  Domains = file.readBool();
  // Flags missing in older blocks keep their reset value, false. IntegerAutoIncrement exists only
  // from version 5.
  if (version >= 3) {
    IntegerIdentify = file.readBool();
    if (version >= 5) IntegerAutoIncrement = file.readBool();
    NumericAutoNumber = file.readBool();
  }
  MaxNameLength = file.readInt32();
  file.readInt32();  // reserved
  file.readInt32();
  const std::int32_t types = file.readCount(8);
  for (std::int32_t i = 0; i < types; ++i) {
    TDataTyp t;
    t.Name = ReadLStr(file);
    t.Typ = file.readInt32();
    appendDataTyp(t);
  }
  // Blocks before version 3 carry no syntax strings, so the defaults from reset stay.
  if (version >= 3) {
    for (QString* s : {&Quote, &BracketBegin, &BracketEnd, &BlockCommentBegin, &BlockCommentEnd, &LineComment,
                       &Terminator, &BlockTerminator})
      *s = ReadLStr(file);
    BlankEnabled = file.readBool();
  }
  const std::int32_t words = file.readCount(4);
  for (std::int32_t i = 0; i < words; ++i) lists_.appendWord(ReadLStr(file));
}

void CDataBase_TypListe::WriteDefaultDefFiles() {
  catalog::DefFolderIndex folder(DefDir);
  // With no "interbase.def" every built-in file is rewritten. The same happens when its first line
  // has no number or reads 2; "mysql.def" is then removed before the rewrite.
  bool refreshAll = true;
  const QString interbase = folder.find(QStringLiteral("interbase.def"));
  if (!interbase.isEmpty()) {
    std::int32_t version = 0;
    // A first line without a number counts as the old format too.
    const QByteArray firstLine = codec::ToAnsi(catalog::DefTextReader::OfFile(interbase).readLine());
    refreshAll = !catalog::FirstLineNumber(firstLine, version) || version == 2;
    if (refreshAll) folder.remove(QStringLiteral("mysql.def"));
  }
  // Otherwise only the built-in files not yet in the folder are written, so edited definitions are
  // kept.
  for (const catalog::BuiltInDefinition& def : catalog::BuiltInDefinitions())
    if (refreshAll || !folder.exists(def.fileName)) catalog::WriteDefFile(folder.pathForWrite(def.fileName), def.lines);
}

bool CDataBase_TypListe::CheckNameLength(bool useBox, const QString& kind, const QString& name) const {
  // The length counts UTF-16 units. With MaxNameLength 31, a 35-unit name returns false and the
  // message shows its first 31 units. qMax keeps a negative limit from passing a negative count to
  // left().
  if (name.size() <= MaxNameLength) return true;
  ShowMessageText(useBox, QStringLiteral("Prüfung der Namenslänge"),
                  QStringLiteral("Der ") + kind + QStringLiteral("-Name darf maximal %1 Zeichen lang sein:").arg(MaxNameLength) +
                      QStringLiteral("\r\nOriginal  Name: ") + name + QStringLiteral("\r\ngekürzter Name: ") +
                      name.left(qMax(0, MaxNameLength)));
  return false;
}

bool CDataBase_TypListe::CheckReservedWord(const QString& name) const { return lists_.CheckReservedWord(name); }

bool CDataBase_TypListe::MakeValidName(QString& name) const {
  // A name whose cleaned form does not start with A to Z returns false with no box and stays
  // unchanged. A reserved word is still written back in cleaned form: "select" becomes "SELECT",
  // then CheckReservedWord shows its box and returns false.
  const QString clean = catalog::CleanName(name, KeepsBlanks());
  if (clean.isEmpty() || clean.at(0) < QLatin1Char('A') || clean.at(0) > QLatin1Char('Z')) return false;
  name = clean;
  return CheckReservedWord(name);
}

}  // namespace L
