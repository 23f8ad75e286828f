#pragma once
// The generic type list of a conceptual model: data types, reserved words and the maximum name
// length from "erm.def", stored in the model file as the type-list block.
#include <QHash>
#include <QString>
#include <cstdint>

#include "catalog/TypeWordLists.h"
#include "frame/Records.h"

class BinReader;
class BinWriter;

namespace K {

class CDataBase_TypListe {
 public:
  // Newest version of the type-list block in the model file.
  static constexpr std::int32_t kBlockVersion = 1;

  CDataBase_TypListe() = default;
  ~CDataBase_TypListe() = default;
  CDataBase_TypListe(const CDataBase_TypListe&) = default;
  CDataBase_TypListe& operator=(const CDataBase_TypListe&) = default;

  std::int32_t getDataTypCount() const { return lists_.getDataTypCount(); }
  void getDataTyp(std::int32_t index, TDataTyp& entry) const { lists_.getDataTyp(index, entry); }
  TDataTyp getDataTyp(std::int32_t index) const;
  std::int32_t getReservedWordCount() const { return lists_.getReservedWordCount(); }
  void getReservedWord(std::int32_t index, QString& word) const { lists_.getReservedWord(index, word); }
  QString getReservedWord(std::int32_t index) const;
  const TypeWordLists& getTypeWordLists() const { return lists_; }
  std::int32_t getMaxNameLength() const { return MaxNameLength; }
  QString getDefaultStringTyp() const { return DefaultStringTyp; }
  std::int32_t getFirstStringTypIndex() const { return FirstStringTypIndex; }

  // Look-ups without messages; -1 when there is none.
  std::int32_t getDataTypIndex(const QString& typeName) const { return lists_.indexOfName(typeName); }
  std::int32_t getFirstDataTypIndexOfCode(std::int32_t code) const { return lists_.indexOfCode(code); }
  // The first entry whose name equals typeName without regard to case (by the code page).
  std::int32_t getDataTypIndexNoCase(const QString& typeName) const;

  bool CheckNameLength(bool useBox, const QString& kind, const QString& name) const;
  bool CheckReservedWord(const QString& name) const;
  bool MakeValidName(QString& name) const;

  // The type-list block inside a model record.
  void SaveToFile(BinWriter& file) const;
  void LoadFromFile(BinReader& file);

  // Makes sure of "erm.def" first, then replaces the lists by those of the file; a missing file
  // is reported and "Datenbank.def" of the definition folder is read instead.
  void LoadFromDefFile(const QString& fileName);

  // Writes "erm.def" when it is missing or of an older form (then the old built-in definitions
  // are cleared away first). Uses nothing of the object.
  static void EnsureErmDef();

 private:
  TypeWordLists lists_;  // DataTypList and ReservedWordList
  QString DefaultStringTyp = QStringLiteral("CHAR");
  std::int32_t FirstStringTypIndex = -1;
  std::int32_t MaxNameLength = 0;
  // Upper-cased name -> first index; built on first use after the lists changed.
  mutable QHash<QString, std::int32_t> noCaseIndex_;
  mutable bool noCaseValid_ = false;
};

// Writes "erm.def" into the definition folder; an existing one is replaced.
void WriteDefaultErmDef();

}  // namespace K
