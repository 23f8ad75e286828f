#pragma once
// One attribute of an entity, a relation or a ternary relation: its generic data type from the
// model's type list, key and not-null flags, the multi-valued form, defaults, check and unique
// constraints and a description.
#include <QString>
#include <cstdint>

#include "conceptual/model/K_CObject.h"
#include "frame/DefaultValue.h"
#include "frame/Records.h"

class BinReader;
class BinWriter;
class CCounter;

namespace K {

class CDataBase_TypListe;

class CAttrib : public CObject, public AttribDefaults {
 public:
  static constexpr std::int32_t kRecordVersion = 4;

  // A new number from the counter and the type "CHAR" (50, 0).
  CAttrib(CDataBase_TypListe* typListe, const QString& name, CCounter* counter);

  // Attributes are edited through their owner's dialog.
  void Edit() override {}
  // Copies kind, name and every value; number, version, counter and type list stay.
  void Assign(const CAttrib& other);

  // Finds the type by name without regard to case; an unknown name is reported and the first
  // type of the list is taken with the string code.
  void setDataTyp(const QString& name, std::int32_t length, std::int32_t scale);
  // The name of the type-list entry at the type index.
  QString getDataTypName() const;
  const QString& getStoredDataTypName() const { return DataTypName; }
  std::int32_t getDataTypIndex() const { return DataTypIndex; }
  std::int32_t getDataTypCode() const { return DataTypCode; }
  std::int32_t getLength() const { return Length; }
  std::int32_t getScale() const { return Scale; }
  // The type name cut to 3, 4 or 5 characters for modes 1, 2, 3; whole otherwise.
  QString getDataTypNameShort(std::int32_t mode) const;
  QString getStringDatentypLen1() const;
  QString getStringDatentypLen2() const;
  QString getDefaultString(bool quote) const;

  bool isNotNull() const { return NotNull; }
  bool getNotNull() const { return NotNull; }
  void setNotNull(bool v) { NotNull = v; }
  bool isPrimaryKey() const { return PrimaryKey; }
  void setPrimaryKey(bool v) { PrimaryKey = v; }
  bool getMultiAttribut() const { return MultiAttribut; }
  void setMultiAttribut(bool v) { MultiAttribut = v; }
  const QString& getMultiAttributEntityName() const { return MultiEntityName; }
  void setMultiAttributEntityName(const QString& v) { MultiEntityName = v; }
  const QString& getMultiAttributRelationName() const { return MultiRelationName; }
  void setMultiAttributRelationName(const QString& v) { MultiRelationName = v; }
  bool getCheckAttribute() const { return CheckAttribute; }
  void setCheckAttribute(bool v) { CheckAttribute = v; }
  const QString& getCheckName() const { return CheckName; }
  void setCheckName(const QString& v) { CheckName = v; }
  const QString& getCheckBedingung() const { return CheckBedingung; }
  void setCheckBedingung(const QString& v) { CheckBedingung = v; }
  bool getUnique() const { return Unique; }
  void setUnique(bool v) { Unique = v; }
  const QString& getUniqueName() const { return UniqueName; }
  void setUniqueName(const QString& v) { UniqueName = v; }
  const QString& getBeschreibung() const { return Beschreibung; }
  void setBeschreibung(const QString& v) { Beschreibung = v; }

  // The 64-bit default; the default's other accessors come from AttribDefaults.
  std::int64_t getDefaultExtra() const { return Default.Int64; }

  void getAttribRec(TAttribRec& record) const;

  CDataBase_TypListe* getDataBase_TypListe() const { return TypListe; }
  std::int32_t getRecordVersion() const { return RecordVersion; }
  void SaveToFile(BinWriter& file);
  void LoadFromFile(BinReader& file);

 private:
  std::int32_t RecordVersion = kRecordVersion;
  QString DataTypName;
  std::int32_t DataTypIndex = -1;
  std::int32_t DataTypCode = -1;
  bool NotNull = false;
  bool PrimaryKey = false;
  bool MultiAttribut = false;
  QString MultiEntityName;
  QString MultiRelationName;
  std::int32_t Length = 50;
  std::int32_t Scale = 0;
  bool CheckAttribute = false;
  QString CheckName;
  QString CheckBedingung;
  bool Unique = false;
  QString UniqueName;
  QString Beschreibung;
  CCounter* Counter;
  CDataBase_TypListe* TypListe;
};

}  // namespace K
