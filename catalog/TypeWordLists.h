#pragma once
// The part that both catalogues share: the data types in file order, the reserved words in file
// order, and the hashed look-ups over them. Both lists own their entries.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "catalog/DefText.h"
#include "frame/Records.h"

class TypeWordLists {
 public:
  void clear();

  void appendDataTyp(const TDataTyp& entry);
  std::int32_t getDataTypCount() const { return static_cast<std::int32_t>(types_.size()); }
  // A bad index shows the error box and gives "Error" with code -1.
  void getDataTyp(std::int32_t index, TDataTyp& entry) const;
  // First entry whose name equals typeName exactly; -1 when none.
  std::int32_t indexOfName(const QString& typeName) const { return firstByName_.value(typeName, -1); }
  // First entry of an abstract code; -1 when none.
  std::int32_t indexOfCode(std::int32_t code) const { return firstByCode_.value(code, -1); }

  void appendWord(const QString& word);
  std::int32_t getReservedWordCount() const { return static_cast<std::int32_t>(words_.size()); }
  // A bad index shows the error box and gives "XXXXXXXX".
  void getReservedWord(std::int32_t index, QString& word) const;
  bool isReservedWord(const QString& upperName) const { return wordSet_.contains(upperName); }
  // True when the name, upper-cased, is no reserved word; otherwise shows the error box.
  bool CheckReservedWord(const QString& name) const;

 private:
  QList<TDataTyp> types_;
  QHash<QString, std::int32_t> firstByName_;
  QHash<std::int32_t, std::int32_t> firstByCode_;
  QStringList words_;
  QSet<QString> wordSet_;
};

namespace catalog {

// The code of one of the seventeen code names (exact match); 0 for anything else.
std::int32_t CodeOfCodeName(const QString& codeName);

// Steps 1 to 3 of the name cleaning: letters, digits and "_" kept, umlauts and ß spelled out,
// a blank kept or turned into "_", everything else dropped; upper case (a to z); one "_" per run.
QString CleanName(const QString& name, bool keepBlanks);
// A name made one by those steps without a box: trimmed and cleaned; empty where the result does
// not begin with a letter.
QString CleanedName(const QString& name, bool keepBlanks);
// The name a quiet cleaning takes: a name whose cleaned form differs from it in nothing but the
// case of its letters stays as it is (trimmed), so a valid name keeps its letter case; any other
// its cleaned form; empty where it cannot be a name. Reserved words are left to the caller.
QString QuietName(const QString& name, bool keepBlanks);

// Reads count type pairs of a definition file (name line, code line, both upper-cased and
// trimmed) and hands each known one to append; an unknown code name is reported with fileName
// and its pair dropped. Stops at the end of the file.
void ReadDefTypePairs(DefTextReader& reader, std::int32_t count, const QString& fileName,
                      const std::function<void(const TDataTyp&)>& append);
// Reads upper-cased word lines into lists until a line that contains "XX" or the end of the file.
void ReadDefWords(DefTextReader& reader, TypeWordLists& lists);

}  // namespace catalog
