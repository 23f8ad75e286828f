/*
 * Implements the shared type and word lists and the definition-file helpers. Appending keeps the
 * hashes in step with the lists: the first index by name and by code, and a set of words. Getters
 * given an index out of range show an error box and return placeholders. The catalog helpers map
 * code names to codes, clean names into upper-case identifiers, and read the type and word
 * sections of a definition file.
 */
#include "catalog/TypeWordLists.h"

#include "frame/Messages.h"
#include "platform/TextRules.h"

void TypeWordLists::clear() {
  types_.clear();
  firstByName_.clear();
  firstByCode_.clear();
  words_.clear();
  wordSet_.clear();
}

void TypeWordLists::appendDataTyp(const TDataTyp& entry) {
  // The index is taken before the append, so it is the new entry's position.
  const auto index = static_cast<std::int32_t>(types_.size());
  types_.append(entry);
  // With duplicates the first one wins. If code 5 sits at 2 and at 7, indexOfCode(5) gives 2.
  if (!firstByName_.contains(entry.Name)) firstByName_.insert(entry.Name, index);
  if (!firstByCode_.contains(entry.Typ)) firstByCode_.insert(entry.Typ, index);
}

void TypeWordLists::getDataTyp(std::int32_t index, TDataTyp& entry) const {
  if (index >= 0 && index < types_.size()) {
    entry = types_.at(index);
    return;
  }
  ShowErrorBox(QStringLiteral("Fehler"),
               QStringLiteral("Falscher Parameter in Modul CDataTyp, Methode getDataTyp: %1").arg(index));
  entry = TDataTyp{QStringLiteral("Error"), -1};
}

void TypeWordLists::appendWord(const QString& word) {
  words_.append(word);
  // A duplicate word is listed twice but held once in the set.
  wordSet_.insert(word);
}

void TypeWordLists::getReservedWord(std::int32_t index, QString& word) const {
  if (index >= 0 && index < words_.size()) {
    word = words_.at(index);
    return;
  }
  ShowErrorBox(QStringLiteral("Fehler"),
               QStringLiteral("Falscher Parameter in Modul CDataTyp, Methode getReservedWord: %1").arg(index));
  word = QStringLiteral("XXXXXXXX");
}

namespace catalog {

std::int32_t CodeOfCodeName(const QString& codeName) {
  // The hash is built once, from entries 1 to kTypeCodeCount. Entry 0 is left out, so 0 can mean
  // an unknown name.
  static const QHash<QString, std::int32_t> codes = [] {
    QHash<QString, std::int32_t> h;
    const auto& names = DataTypCodeNames();
    for (int i = 1; i <= kTypeCodeCount; ++i) h.insert(names[i], i);
    return h;
  }();
  return codes.value(codeName, 0);
}

QString CleanName(const QString& name, bool keepBlanks) {
  QString out;
  out.reserve(name.size() + 8);
  for (const QChar c : name) {
    const char16_t u = c.unicode();
    // Only ASCII letters, digits and "_" pass. Umlauts and ß are spelled out, and every other
    // character, including other accented letters, is dropped. "Größe x" without keepBlanks
    // becomes "GROESSE_X".
    if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_') {
      out += c;
    } else if (u >= 'a' && u <= 'z') {
      out += QChar(u - 32);
    } else if (u == ' ') {
      out += keepBlanks ? QLatin1Char(' ') : QLatin1Char('_');
    } else {
      switch (u) {
        case 0xC4: case 0xE4: out += QLatin1String("AE"); break;
        case 0xD6: case 0xF6: out += QLatin1String("OE"); break;
        case 0xDC: case 0xFC: out += QLatin1String("UE"); break;
        case 0xDF: out += QLatin1String("SS"); break;
        default: break;
      }
    }
  }
  // One underscore for every run.
  QString collapsed;
  collapsed.reserve(out.size());
  // "a - b" cleans to "A__B": the blank becomes "_", "-" is dropped, the next blank becomes "_".
  // The collapse then makes it "A_B".
  for (const QChar c : out)
    if (!(c == QLatin1Char('_') && collapsed.endsWith(QLatin1Char('_')))) collapsed += c;
  return collapsed;
}

QString CleanedName(const QString& name, bool keepBlanks) {
  // Trimming first keeps blanks at the ends from becoming "_". A result starting with a digit or
  // "_" is refused, since "_" lies above "Z".
  const QString clean = CleanName(name.trimmed(), keepBlanks);
  return clean.isEmpty() || clean.at(0) < QLatin1Char('A') || clean.at(0) > QLatin1Char('Z') ? QString() : clean;
}

QString QuietName(const QString& name, bool keepBlanks) {
  const QString clean = CleanedName(name, keepBlanks);
  if (clean.isEmpty()) return clean;
  const QString trimmed = name.trimmed();
  // "Kunde" cleans to "KUNDE", which equals its folded form, so "Kunde" is returned as typed.
  // "Kunde Nr" cleans to "KUNDE_NR", which differs from "KUNDE NR", so the cleaned form is
  // returned.
  return clean == FoldAsciiCase(trimmed) ? trimmed : clean;
}

void ReadDefTypePairs(DefTextReader& reader, std::int32_t count, const QString& fileName,
                      const std::function<void(const TDataTyp&)>& append) {
  for (std::int32_t i = 0; i < count && !reader.atEnd(); ++i) {
    const QString name = FoldAsciiCase(TrimControl(reader.readLine()));
    // A final name line without a code line is dropped.
    if (reader.atEnd()) break;  // a name line without its code line
    const QString codeName = FoldAsciiCase(TrimControl(reader.readLine()));
    const std::int32_t code = CodeOfCodeName(codeName);
    // An unknown pair is skipped but still counts toward count.
    if (code == 0) {
      ShowErrorBox(QStringLiteral("Fehler"),
                   QStringLiteral("Fehlerhafter Eintrag in der Datei ") + fileName + QStringLiteral("\r\nTyp: ") + codeName);
      continue;
    }
    append(TDataTyp{name, code});
  }
}

void ReadDefWords(DefTextReader& reader, TypeWordLists& lists) {
  while (!reader.atEnd()) {
    const QString line = reader.readLine();
    // The end marker line is consumed and not stored.
    if (line.contains(QLatin1String("XX"))) break;
    lists.appendWord(FoldAsciiCase(line));
  }
}

}  // namespace catalog

bool TypeWordLists::CheckReservedWord(const QString& name) const {
  const QString upper = FoldAsciiCase(name);
  if (!isReservedWord(upper)) return true;
  ShowErrorBox(QStringLiteral("Fehler"),
               QStringLiteral("Fehler in der Namensgebung,\r\nder gewählte Name wird intern in der Datenbank "
                              "verwendet\r\n") + upper);
  return false;
}
