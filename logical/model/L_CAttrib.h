#pragma once
// One column of a table of the logical model: its type as a reference into the model's
// catalogue, key flags, the numbers that tie a foreign-key column to its relation and parent,
// computed-by formula, default, autonumbering, check and unique constraints, texts.
#include <QString>
#include <cstdint>

#include "frame/DefaultValue.h"
#include "logical/model/L_CObject.h"

class BinReader;
class BinWriter;
class CCounter;

namespace L {

class CDataBase_TypListe;

struct ColumnFlagCounts;

class CAttrib : public CObject, public AttribDefaults {
 public:
  static constexpr std::int32_t kRecordVersion = 5;
  // Creating relation number of a column the relation dialog made a foreign key by hand.
  static constexpr std::int32_t kHandLinked = -999;

  // Takes the counter's next number; the type is the catalogue's default string type (50, 0).
  CAttrib(const CDataBase_TypListe* catalogue, const QString& name, CCounter* counter);

  // Everything but record version, counter and catalogue.
  void Assign(const CAttrib& other);
  // Column data only: name, number, key flags and relation and foreign-key numbers stay.
  void AssignData(const CAttrib& other);

  void Edit() override {}

  // ---- relation links
  std::int32_t getForeignKey_Attrib_ID() const { return ForeignKey_Attrib_ID; }
  void setForeignKey_Attrib_ID(std::int32_t id) { ForeignKey_Attrib_ID = id; }
  std::int32_t getForeignKey_Entity_ID() const { return ForeignKey_Entity_ID; }
  void setForeignKey_Entity_ID(std::int32_t id) { ForeignKey_Entity_ID = id; }
  std::int32_t getRelation_ID() const { return Relation_ID; }
  void setRelation_ID(std::int32_t id) { Relation_ID = id; }
  std::int32_t getLinkedRelation_ID() const { return LinkedRelation_ID; }
  void setLinkedRelation_ID(std::int32_t id) { LinkedRelation_ID = id; }
  // No foreign key any more: the flag goes, and with it the parent column it referred to, which
  // may be gone.
  void DropForeignKey() {
    ForeignKey = false;
    ForeignKey_Attrib_ID = 0;
    ForeignKey_Entity_ID = 0;
  }

  // ---- data type
  // Finds the type by its upper-cased name, NUMERIC falling back to the first numeric type;
  // an unknown name shows an error box and takes the first string type.
  void setDBS_DataTyp(const QString& typName, std::int32_t len1, std::int32_t len2);
  // The same for the computed-by result type, silently; no match leaves no result type.
  void setDBS_DataTyp2(const QString& typName, std::int32_t len1, std::int32_t len2);
  std::int32_t getDataTypIndex() const { return DataTypIndex; }
  std::int32_t getDataTypID() const { return DataTypID; }
  QString getDataTypName() const;
  std::int32_t getDatentypLen1() const { return Len1; }
  std::int32_t getDatentypLen2() const { return Len2; }
  QString getStringDatentypLen1() const;
  QString getStringDatentypLen2() const;
  // Type text of a table box row; mode 1 to 3 cut the name to 3, 4 or 5 characters.
  QString getDataTypText(std::int32_t mode) const;
  QString getDomainName() const;

  std::int32_t getDataTypIndexComputedBy() const { return DataTypIndexComputedBy; }
  std::int32_t getDataTypIDComputedBy() const { return DataTypIDComputedBy; }
  std::int32_t getDatentypLen1ComputedBy() const { return Len1ComputedBy; }
  std::int32_t getDatentypLen2ComputedBy() const { return Len2ComputedBy; }
  const QString& getFormel() const { return Formel; }
  void setFormel(const QString& text) { Formel = text; }

  // ---- flags
  bool getNotNull() const { return NotNull; }
  bool isNotNull() const { return NotNull; }
  void setNotNull(bool v) { NotNull = v; }
  bool getPrimaryKey() const { return PrimaryKey; }
  void setPrimaryKey(bool v) { PrimaryKey = v; }
  bool getForeignKey() const { return ForeignKey; }
  void setForeignKey(bool v) { ForeignKey = v; }
  bool getDomain() const { return Domain; }

  // ---- default
  // The flag alone, and the 64-bit slot; the default's other accessors come from AttribDefaults.
  void setHasDefault(bool v) { Default.HasDefault = v; }
  void setDefaultInt64(std::int64_t v) { Default.setInt64(v); }
  std::int64_t getDefaultInt64() const { return Default.Int64; }
  // The default as text by the type code; with quote, string defaults as an SQL literal.
  QString getDefaultString(bool quote) const;

  // ---- texts
  const QString& getBeschreibung() const { return Beschreibung; }
  void setBeschreibung(const QString& text) { Beschreibung = text; }
  const QString& getToDo() const { return ToDo; }
  void setToDo(const QString& text) { ToDo = text; }

  // ---- autonumbering
  bool getIdentity() const { return Identity; }
  void setIdentity(bool v) { Identity = v; }
  bool getAutoIncrement() const { return AutoIncrement; }
  void setAutoIncrement(bool v) { AutoIncrement = v; }
  std::int32_t getIdentityStart() const { return IdentityStart; }
  void setIdentityStart(std::int32_t v) { IdentityStart = v; }
  std::int32_t getIdentityIncrement() const { return IdentityIncrement; }
  void setIdentityIncrement(std::int32_t v) { IdentityIncrement = v; }

  // ---- constraints
  bool getCheck() const { return Check; }
  void setCheck(bool v);
  // The holding table's count of columns with a check, so that the model check passes tables
  // without one by; the table sets it while it holds the column.
  void setFlagCounts(ColumnFlagCounts* counts);
  const QString& getCheckName() const { return CheckName; }
  void setCheckName(const QString& text) { CheckName = text; }
  const QString& getCheckText() const { return CheckText; }
  void setCheckText(const QString& text) { CheckText = text; }
  bool getUnique() const { return Unique; }
  void setUnique(bool v);
  const QString& getUniqueName() const { return UniqueName; }
  void setUniqueName(const QString& text) { UniqueName = text; }

  // ---- file
  std::int32_t getRecordVersion() const { return RecordVersion; }
  void SaveToFile(BinWriter& file);
  void LoadFromFile(BinReader& file);
  // As LoadFromFile, then drops the foreign-key link and both relation numbers.
  void LoadFromPaste(BinReader& file);

 private:
  void CopyData(const CAttrib& other);

  std::int32_t RecordVersion = kRecordVersion;
  std::int32_t ForeignKey_Attrib_ID = 0;
  std::int32_t ForeignKey_Entity_ID = 0;
  std::int32_t Relation_ID = 0;
  std::int32_t LinkedRelation_ID = 0;
  std::int32_t DataTypIndex = -1;
  std::int32_t DataTypID = -1;
  bool Domain = false;
  std::int32_t Len1 = 50;
  std::int32_t Len2 = 0;
  bool NotNull = false;
  bool PrimaryKey = false;
  bool ForeignKey = false;
  std::int32_t Reserved = 0;
  QString Formel;
  std::int32_t DataTypIndexComputedBy = -1;
  std::int32_t DataTypIDComputedBy = -1;
  std::int32_t Len1ComputedBy = 0;
  std::int32_t Len2ComputedBy = 0;
  QString Beschreibung;
  QString ToDo;
  bool Identity = false;
  bool AutoIncrement = false;
  std::int32_t IdentityStart = 0;
  std::int32_t IdentityIncrement = 0;
  bool Check = false;
  ColumnFlagCounts* FlagCounts = nullptr;
  QString CheckName;
  QString CheckText;
  bool Unique = false;
  QString UniqueName;
  CCounter* Counter;
  const CDataBase_TypListe* TypListe;
};

}  // namespace L
