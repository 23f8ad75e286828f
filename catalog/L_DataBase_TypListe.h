#pragma once
// The catalogue of one target database system as a logical model sees it: data types with their
// abstract codes, reserved words, name length, supported kinds of object and the SQL syntax of
// its scripts. Filled once from a definition file or from the model file, then only read.
#include <QString>
#include <cstdint>

#include "catalog/TypeWordLists.h"
#include "frame/Records.h"

class BinReader;
class BinWriter;

namespace L {

// The bits of the sequence option (getSequenz): one meaning for the sequence dialog, the
// definition editor, the model dialog and the script.
enum SequenzBits : std::int32_t {
  kSeqSupported = 1,
  kSeqIncrementBy = 2,
  kSeqStartWith = 4,
  kSeqMinValue = 8,
  kSeqMaxValue = 16,
  kSeqCycle = 32,
  kSeqCache = 64,
  kSeqOrder = 128,
};

class CDataBase_TypListe {
 public:
  // Newest version of the catalogue block in the model file.
  static constexpr std::int32_t kBlockVersion = 5;

  CDataBase_TypListe() = default;
  ~CDataBase_TypListe() = default;
  CDataBase_TypListe(const CDataBase_TypListe&) = default;
  CDataBase_TypListe& operator=(const CDataBase_TypListe&) = default;

  // Reads a definition file; writes missing built-in definitions first. A missing file is
  // reported and "Datenbank.def" of the definition folder is read instead.
  void LoadFromDefFile(const QString& fileName, QString& dbsName);
  QString LoadFromDefFile(const QString& fileName);
  // Reads the definition a new model is made for, as LoadFromDefFile, and returns its system
  // name. A definition that cannot hold a model (no name of a character, or no data type: an
  // empty file or one that ends before its types reads so) raises IOError naming the file.
  QString LoadTargetDefFile(const QString& fileName);

  // The catalogue block inside a model record.
  void LoadFromFile(BinReader& file);
  void SaveToFile(BinWriter& file) const;

  // Writes the built-in definitions that are missing from the definition folder, or all of
  // them when "interbase.def" is missing or of the old format. Uses nothing of the object.
  static void WriteDefaultDefFiles();

  // Lists.
  std::int32_t getDataTypCount() const { return lists_.getDataTypCount(); }
  void getDataTyp(std::int32_t index, TDataTyp& entry) const { lists_.getDataTyp(index, entry); }
  TDataTyp getDataTyp(std::int32_t index) const;
  std::int32_t getReservedWordCount() const { return lists_.getReservedWordCount(); }
  void getReservedWord(std::int32_t index, QString& word) const { lists_.getReservedWord(index, word); }
  QString getReservedWord(std::int32_t index) const;
  const TypeWordLists& getTypeWordLists() const { return lists_; }

  // Look-ups without messages: the first entry whose type name equals typeName exactly, or the
  // first entry of an abstract code; -1 when there is none.
  std::int32_t getDataTypIndex(const QString& typeName) const { return lists_.indexOfName(typeName); }
  std::int32_t getFirstDataTypIndexOfCode(std::int32_t code) const { return lists_.indexOfCode(code); }
  bool hasDataTypCode(std::int32_t code) const { return lists_.indexOfCode(code) >= 0; }

  // Plain getters.
  QString getQuote() const { return Quote; }
  QString getBracketBegin() const { return BracketBegin; }
  QString getBracketEnd() const { return BracketEnd; }
  QString getBlockCommentBegin() const { return BlockCommentBegin; }
  QString getBlockCommentEnd() const { return BlockCommentEnd; }
  QString getLineComment() const { return LineComment; }
  QString getTerminator() const { return Terminator; }
  QString getBlockTerminator() const { return BlockTerminator; }
  bool getBlankEnabled() const { return BlankEnabled; }
  std::int32_t getFirstStringTypIndex() const { return FirstStringTypIndex; }
  QString getDefaultStringTyp() const { return DefaultStringTyp; }
  bool getGenerator() const { return Generator; }
  std::int32_t getSequenz() const { return Sequenz; }
  bool getDomains() const { return Domains; }
  bool getIntegerIdentify() const { return IntegerIdentify; }
  bool getIntegerAutoIncrement() const { return IntegerAutoIncrement; }
  bool getNumericAutoNumber() const { return NumericAutoNumber; }
  QString getDBSName() const { return DBSName; }
  QString getDBSRemark() const { return DBSRemark; }
  std::int32_t getMaxNameLength() const { return MaxNameLength; }

  // Name services.
  bool CheckNameLength(bool useBox, const QString& kind, const QString& name) const;
  bool CheckReservedWord(const QString& name) const;
  bool MakeValidName(QString& name) const;
  // Whether a valid name keeps its blanks: the system takes them in its brackets.
  bool KeepsBlanks() const { return BlankEnabled && !BracketBegin.isEmpty() && !BracketEnd.isEmpty(); }

 private:
  // LoadFromDefFile; returns the path of the file read.
  QString readDefFile(const QString& fileName);
  void reset();
  void appendDataTyp(const TDataTyp& entry);

  TypeWordLists lists_;  // DataTypList and ReservedWordList
  QString DefaultStringTyp = QStringLiteral("VARCHAR");
  std::int32_t FirstStringTypIndex = -1;
  bool Generator = false;
  std::int32_t Sequenz = 0;
  bool Domains = false;
  bool IntegerIdentify = false;
  bool IntegerAutoIncrement = false;
  bool NumericAutoNumber = false;
  QString DBSName;
  QString DBSRemark;
  std::int32_t MaxNameLength = 0;
  QString Quote = QStringLiteral("'");
  QString BracketBegin;
  QString BracketEnd;
  QString BlockCommentBegin = QStringLiteral("/*");
  QString BlockCommentEnd = QStringLiteral("*/");
  QString LineComment;
  QString Terminator = QStringLiteral(";");
  QString BlockTerminator = QStringLiteral(";");
  bool BlankEnabled = false;
};

}  // namespace L
