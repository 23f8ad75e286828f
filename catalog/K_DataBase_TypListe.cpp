/*
 * Holds a conceptual model's type list, the maximum name length and the first string type, filled
 * either from the model file's block or from a definition file. LoadFromDefFile first calls
 * EnsureErmDef, so "erm.def" is current before any definition is read, then resets the whole
 * object and reads the header, type pairs and words. The case-free name index is a cache over the
 * lists: a fresh object starts it as stale, and LoadFromFile marks it stale again, so the next
 * look-up rebuilds it.
 */
#include "catalog/K_DataBase_TypListe.h"

#include "catalog/BuiltInDefinitions.h"
#include "catalog/DefFolder.h"
#include "catalog/DefText.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "platform/Codec.h"
#include "platform/IOError.h"

namespace K {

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

std::int32_t CDataBase_TypListe::getDataTypIndexNoCase(const QString& typeName) const {
  if (!noCaseValid_) {
    noCaseIndex_.clear();
    // Walking from last to first lets the lowest index be inserted last and win: with "char" at 1
    // and "CHAR" at 4, "CHAR" maps to 1.
    for (std::int32_t i = getDataTypCount() - 1; i >= 0; --i) {
      noCaseIndex_.insert(codec::AnsiUpperCase(getDataTyp(i).Name), i);
    }
    noCaseValid_ = true;
  }
  return noCaseIndex_.value(codec::AnsiUpperCase(typeName), -1);
}

bool CDataBase_TypListe::CheckNameLength(bool useBox, const QString& kind, const QString& name) const {
  // A maximum of 0 rejects every name that is not empty. With a maximum of 8, "KUNDENADRESSE" (13
  // characters) fails, and the message shows "KUNDENAD".
  if (name.size() <= MaxNameLength) return true;
  ShowMessageText(useBox, QStringLiteral("Prüfung der Namenslänge"),
                  QStringLiteral("Der ") + kind + QStringLiteral("-Name darf maximal %1 Zeichen lang sein").arg(MaxNameLength) +
                      QStringLiteral("\r\nName: ") + name + QStringLiteral("\r\nName: ") + name.left(qMax(0, MaxNameLength)));
  return false;
}

bool CDataBase_TypListe::CheckReservedWord(const QString& name) const { return lists_.CheckReservedWord(name); }

bool CDataBase_TypListe::MakeValidName(QString& name) const {
  const QString clean = catalog::CleanName(name, false);
  // The cleaned name must begin with an ASCII capital letter; "1ABC" or an empty result fails and
  // leaves name unchanged. Otherwise name is replaced, and the reserved-word check decides the
  // result.
  if (clean.isEmpty() || clean.at(0) < QLatin1Char('A') || clean.at(0) > QLatin1Char('Z')) return false;
  name = clean;
  return CheckReservedWord(name);
}

void CDataBase_TypListe::SaveToFile(BinWriter& file) const {
  file.writeInt32(kBlockVersion);
  file.writeInt32(MaxNameLength);
  // These two zeros are the two values LoadFromFile reads past. The block is laid out as version,
  // name length, two zeros, type count, the pairs, word count, the words.
  file.writeInt32(0);
  file.writeInt32(0);
  file.writeInt32(lists_.getDataTypCount());
  for (std::int32_t i = 0; i < lists_.getDataTypCount(); ++i) {
    const TDataTyp t = getDataTyp(i);
    WriteLStr(file, t.Name);
    file.writeInt32(t.Typ);
  }
  file.writeInt32(lists_.getReservedWordCount());
  for (std::int32_t i = 0; i < lists_.getReservedWordCount(); ++i) WriteLStr(file, getReservedWord(i));
}

void CDataBase_TypListe::LoadFromFile(BinReader& file) {
  file.readVersion(kBlockVersion, QStringLiteral("Der Katalog des Zielsystems"));
  MaxNameLength = file.readInt32();
  file.readInt32();  // reserved
  file.readInt32();
  // Only the lists and the cache are reset here, so DefaultStringTyp and FirstStringTypIndex keep
  // their earlier values.
  lists_.clear();
  noCaseValid_ = false;
  const std::int32_t types = file.readCount(8);
  for (std::int32_t i = 0; i < types; ++i) {
    TDataTyp t;
    t.Name = ReadLStr(file);
    t.Typ = file.readInt32();
    lists_.appendDataTyp(t);
  }
  const std::int32_t words = file.readCount(4);
  for (std::int32_t i = 0; i < words; ++i) lists_.appendWord(ReadLStr(file));
}

void CDataBase_TypListe::LoadFromDefFile(const QString& fileName) {
  EnsureErmDef();
  QString path = catalog::ResolveFileNoCase(fileName);
  if (path.isEmpty()) {
    ShowErrorBox(QStringLiteral("Fehler"),
                 QStringLiteral("Die Datenbank-Datentyp-Datei ist nicht vorhanden:\r\n") + fileName);
    const QString fallback = DefDir + QStringLiteral("Datenbank.def");
    path = catalog::ResolveFileNoCase(fallback);
    // When the fallback is missing too, its path is still used, and OfFile then raises IOError.
    if (path.isEmpty()) path = fallback;
  }
  *this = CDataBase_TypListe();
  auto r = catalog::DefTextReader::OfFile(path);
  r.readLine();        // title
  r.readNumberLine();  // format version
  MaxNameLength = r.readNumberLine();
  r.readLine();  // column titles
  r.readLine();
  const std::int32_t pairs = r.readNumberLine();
  catalog::ReadDefTypePairs(r, pairs, path, [this](const TDataTyp& t) {
    lists_.appendDataTyp(t);
    // Only the first T_STRING or T_VSTRING entry sets the default; with pairs INTEGER, VARCHAR,
    // CHAR, where VARCHAR is a string type, the index is 1.
    if (FirstStringTypIndex < 0 && (t.Typ == T_STRING || t.Typ == T_VSTRING)) {
      FirstStringTypIndex = lists_.getDataTypCount() - 1;
      DefaultStringTyp = t.Name;
    }
  });
  // When the line after the pairs already holds "XX", there is no word section and the word list
  // stays empty.
  if (!r.readLine().contains(QLatin1String("XX")))  // section title, unless it ends the list
    catalog::ReadDefWords(r, lists_);
}

void CDataBase_TypListe::EnsureErmDef() {
  catalog::DefFolderIndex folder(DefDir);
  const QString erm = folder.find(catalog::ErmDefFileName());
  if (!erm.isEmpty()) {
    auto r = catalog::DefTextReader::OfFile(erm);
    r.readLine();
    // "Version" on the second line marks the current form; any other second line counts as the
    // older form.
    if (r.readLine().contains(QLatin1String("Version"))) return;
    // A folder of the older form: its built-in files go; definitions of the user's own stay.
    folder.remove(catalog::ErmDefFileName());
    // Each built-in name is removed in all its case variants; other ".def" files of the folder
    // stay.
    for (const catalog::BuiltInDefinition& def : catalog::BuiltInDefinitions()) folder.remove(def.fileName);
  }
  // Reached when "erm.def" is missing in every case, or after the older files were removed.
  WriteDefaultErmDef();
}

void WriteDefaultErmDef() {
  const catalog::DefFolderIndex folder(DefDir);
  // pathForWrite reuses an existing "ERM.def" instead of adding a second file named "erm.def".
  catalog::WriteDefFile(folder.pathForWrite(catalog::ErmDefFileName()), catalog::ErmDefLines());
}

}  // namespace K
