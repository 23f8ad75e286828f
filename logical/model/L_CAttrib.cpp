/*
 * Holds one column's data and moves it between the model file and memory. Type look-ups go through
 * FindTyp against the catalogue the column was built with, and store both a catalogue index and a
 * type code. Saving writes the type by name, and loading resolves that name again through
 * setDBS_DataTyp, so the index always belongs to the current catalogue. The check flag is mirrored
 * into the holding table's ColumnFlagCounts through setCheck and setFlagCounts. Records of
 * versions 1 to 5 are read, with defaults for the fields older records lack; saving always writes
 * version 5.
 */
#include "logical/model/L_CAttrib.h"

#include "logical/model/L_CEntity.h"
#include "catalog/L_DataBase_TypListe.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "frame/TypeCodeTexts.h"
#include "platform/Codec.h"

namespace L {

namespace {

// Caption of every error box raised in this file.
const QString kFehler = QStringLiteral("Fehler");

// Steps shared by both type look-ups: the exact upper-cased name, then for NUMERIC the first
// numeric type whatever its name. Index and code stay -1 without a match.
void FindTyp(const CDataBase_TypListe& typListe, const QString& typName, std::int32_t& index,
             std::int32_t& code) {
  // The catalogue is searched by the upper-cased name, so "varchar" and "VARCHAR" find the same
  // entry.
  const QString upper = codec::AnsiUpperCase(typName);
  index = typListe.getDataTypIndex(upper);
  // Reached only when the exact name misses, so a catalogue with no entry named NUMERIC still maps
  // that name to its first entry of code T_NUMERIC.
  if (index < 0 && upper == QLatin1String("NUMERIC")) index = typListe.getFirstDataTypIndexOfCode(T_NUMERIC);
  // Callers test the index; the code only mirrors it, with -1 for no match.
  code = index >= 0 ? typListe.getDataTyp(index).Typ : -1;
}

}  // namespace

CAttrib::CAttrib(const CDataBase_TypListe* catalogue, const QString& name, CCounter* counter)
    : CObject(name, kTypAttrib, counter->getNext()), Counter(counter), TypListe(catalogue) {
  // Goes through the normal look-up, so a catalogue whose default string name does not resolve
  // shows the error box already at construction.
  setDBS_DataTyp(TypListe->getDefaultStringTyp(), 50, 0);
}

// The catalogue index is copied as a plain number, so both columns must use the same catalogue.
// Check and Unique go through their setters so that the holding table's check count follows the
// copied flag.
void CAttrib::CopyData(const CAttrib& o) {
  DataTypIndex = o.DataTypIndex;
  DataTypID = o.DataTypID;
  Domain = o.Domain;
  Len1 = o.Len1;
  Len2 = o.Len2;
  NotNull = o.NotNull;
  Reserved = o.Reserved;
  Formel = o.Formel;
  DataTypIndexComputedBy = o.DataTypIndexComputedBy;
  DataTypIDComputedBy = o.DataTypIDComputedBy;
  Len1ComputedBy = o.Len1ComputedBy;
  Len2ComputedBy = o.Len2ComputedBy;
  Default = o.Default;
  Beschreibung = o.Beschreibung;
  ToDo = o.ToDo;
  Identity = o.Identity;
  AutoIncrement = o.AutoIncrement;
  IdentityStart = o.IdentityStart;
  IdentityIncrement = o.IdentityIncrement;
  setCheck(o.Check);
  CheckName = o.CheckName;
  CheckText = o.CheckText;
  setUnique(o.Unique);
  UniqueName = o.UniqueName;
}

void CAttrib::Assign(const CAttrib& other) {
  // The base class copies name and number first; the link numbers and key flags follow, then
  // CopyData adds the column data.
  CObject::Assign(other);
  ForeignKey_Attrib_ID = other.ForeignKey_Attrib_ID;
  ForeignKey_Entity_ID = other.ForeignKey_Entity_ID;
  Relation_ID = other.Relation_ID;
  LinkedRelation_ID = other.LinkedRelation_ID;
  PrimaryKey = other.PrimaryKey;
  ForeignKey = other.ForeignKey;
  CopyData(other);
}

void CAttrib::AssignData(const CAttrib& other) { CopyData(other); }

// ---- data type

void CAttrib::setDBS_DataTyp(const QString& typName, std::int32_t len1, std::int32_t len2) {
  FindTyp(*TypListe, typName, DataTypIndex, DataTypID);
  // An unknown name is reported, but the column is not left without a type: it takes the first
  // string type, and the given lengths are kept.
  if (DataTypIndex < 0) {
    ShowErrorBox(kFehler, QStringLiteral("Modul CAttrib, Methode setDBS_DataTyp\r\nFehlerhafter Datentyp: ") + typName);
    DataTypIndex = TypListe->getFirstStringTypIndex();
    DataTypID = T_STRING;
  }
  Len1 = len1;
  Len2 = len2;
}

void CAttrib::setDBS_DataTyp2(const QString& typName, std::int32_t len1, std::int32_t len2) {
  // There is no fallback here: an unknown or empty name leaves index and code at -1, and
  // SaveToFile then writes an empty type name.
  FindTyp(*TypListe, typName, DataTypIndexComputedBy, DataTypIDComputedBy);
  Len1ComputedBy = len1;
  Len2ComputedBy = len2;
}

void CAttrib::setCheck(bool v) {
  // The shared count moves only on a real change, so setting the same value twice counts once;
  // false to true adds 1, true to false subtracts 1.
  if (FlagCounts && v != Check) FlagCounts->checks += v ? 1 : -1;
  Check = v;
}

void CAttrib::setUnique(bool v) { Unique = v; }

void CAttrib::setFlagCounts(ColumnFlagCounts* counts) {
  if (FlagCounts) {
    // The bool counts as 0 or 1. It is taken off the old table before being added to the new one,
    // so passing nullptr on removal leaves the old count correct.
    FlagCounts->checks -= Check;
  }
  FlagCounts = counts;
  if (FlagCounts) {
    FlagCounts->checks += Check;
  }
}

// Depends on DataTypIndex being a catalogue entry; setDBS_DataTyp replaces a failed look-up with
// the first string type's index.
QString CAttrib::getDataTypName() const { return TypListe->getDataTyp(DataTypIndex).Name; }

QString CAttrib::getStringDatentypLen1() const {
  // Only codes from T_INT to T_MEMO have a length text; any other code is reported and gives the
  // text ERROR.
  if (DataTypID < T_INT || DataTypID > T_MEMO) {
    ShowErrorBox(kFehler, QStringLiteral("Fehlerhafte Case-Anweisung in Modul L_CAttrib, Methode "
                                         "getStringDatentypLen1\r\n_TypIndex: ") +
                              QString::number(DataTypID));
    return QStringLiteral("ERROR");
  }
  return LengthText(DataTypID, Len1);
}

QString CAttrib::getStringDatentypLen2() const {
  if (DataTypID < T_INT || DataTypID > T_MEMO) {
    ShowErrorBox(kFehler, QStringLiteral("Fehlerhafte Case-Anweisung in Modul L_CAttrib, Methode "
                                         "getStringDatentypLen2\r\n_TypIndex: ") +
                              QString::number(DataTypID));
  }
  return ScaleText(DataTypID, Len2);
}

QString CAttrib::getDataTypText(std::int32_t mode) const {
  QString name = getDataTypName();
  // Modes 1 to 3 shorten the name to mode + 2 characters, so mode 2 turns VARCHAR into VARC; any
  // other mode keeps the full name.
  if (mode >= 1 && mode <= 3) name.truncate(mode + 2);
  const QString l1 = getStringDatentypLen1();
  const QString l2 = getStringDatentypLen2();
  // Empty parts are left out of the brackets: texts "10" and "2" give "NAME (10,2)", only "50"
  // gives "NAME (50)", and neither gives the bare name.
  if (l1.isEmpty() && l2.isEmpty()) return name;
  if (l2.isEmpty()) return name + QStringLiteral(" (") + l1 + QLatin1Char(')');
  if (l1.isEmpty()) return name + QStringLiteral(" (") + l2 + QLatin1Char(')');
  return name + QStringLiteral(" (") + l1 + QLatin1Char(',') + l2 + QLatin1Char(')');
}

QString CAttrib::getDomainName() const {
  // The flag is never set by the program; for a set flag the entry at the position of the
  // type code is what the stored models expect to see.
  if (!Domain) return QString();
  return TypListe->getDataTyp(DataTypID).Name;
}

QString CAttrib::getDefaultString(bool quote) const { return Default.Text(DataTypID, quote); }

// ---- file

void CAttrib::SaveToFile(BinWriter& file) {
  // The record is always written in the newest layout, so the column's version is raised to match
  // before writing.
  RecordVersion = kRecordVersion;
  file.writeInt32(RecordVersion);
  file.writeInt32(getObject_ID());
  WriteLStr(file, getName());
  file.writeInt32(Relation_ID);
  file.writeInt32(LinkedRelation_ID);
  // The type is stored by name, not by catalogue index; LoadFromFile looks the name up again.
  WriteLStr(file, getDataTypName());
  file.writeBool(Domain);
  file.writeInt32(Len1);
  file.writeInt32(Len2);
  file.writeBool(NotNull);
  file.writeBool(PrimaryKey);
  file.writeBool(ForeignKey);
  file.writeInt32(ForeignKey_Attrib_ID);
  file.writeInt32(ForeignKey_Entity_ID);
  file.writeInt32(Reserved);
  Default.Write(file);
  WriteLStr(file, Formel);
  // -1 means no computed-by type and is written as an empty name.
  WriteLStr(file, DataTypIndexComputedBy == -1 ? QString()
                                               : TypListe->getDataTyp(DataTypIndexComputedBy).Name);
  file.writeInt32(Len1ComputedBy);
  file.writeInt32(Len2ComputedBy);
  file.writeBool(Identity);
  file.writeBool(AutoIncrement);
  file.writeInt32(IdentityStart);
  file.writeInt32(IdentityIncrement);
  file.writeBool(Check);
  WriteLStr(file, CheckName);
  WriteLStr(file, CheckText);
  file.writeBool(Unique);
  WriteLStr(file, UniqueName);
  WriteLStr(file, Beschreibung);
  WriteLStr(file, ToDo);
  // Three zero integers end the record; LoadFromFile skips the same three.
  for (int i = 0; i < 3; ++i) file.writeInt32(0);
}

void CAttrib::LoadFromFile(BinReader& file) {
  // v is the version the record was written with. Each block below reads a field only if that
  // version had it, so the read order must match SaveToFile field for field.
  const std::int32_t v = file.readVersion(kRecordVersion, QStringLiteral("Ein Attribut"));
  setObject_ID(file.readInt32());
  setName(ReadLStr(file));
  Relation_ID = file.readInt32();
  LinkedRelation_ID = file.readInt32();
  const QString typName = ReadLStr(file);
  Domain = file.readBool();
  const std::int32_t len1 = file.readInt32();
  const std::int32_t len2 = file.readInt32();
  // The type is resolved only after both lengths are read, because setDBS_DataTyp takes all three
  // at once; an unknown name shows the error box during the load.
  setDBS_DataTyp(typName, len1, len2);
  NotNull = file.readBool();
  PrimaryKey = file.readBool();
  ForeignKey = file.readBool();
  // Version 1 records carry no parent link; -1 marks it unknown.
  if (v >= 2) {
    ForeignKey_Attrib_ID = file.readInt32();
    ForeignKey_Entity_ID = file.readInt32();
  } else {
    ForeignKey_Attrib_ID = -1;
    ForeignKey_Entity_ID = -1;
  }
  Reserved = file.readInt32();
  Default.Read(file);
  Formel = ReadLStr(file);
  // The computed-by type arrived with version 4; older records get no result type and zero
  // lengths.
  if (v >= 4) {
    const QString computedName = ReadLStr(file);
    const std::int32_t c1 = file.readInt32();
    const std::int32_t c2 = file.readInt32();
    setDBS_DataTyp2(computedName, c1, c2);
  } else {
    DataTypIndexComputedBy = -1;
    DataTypIDComputedBy = -1;
    Len1ComputedBy = 0;
    Len2ComputedBy = 0;
  }
  if (v >= 3) {
    Identity = file.readBool();
    // From version 5 on, AutoIncrement sits between Identity and the start value; versions 3 and 4
    // lack it.
    AutoIncrement = v >= 5 ? file.readBool() : false;
    IdentityStart = file.readInt32();
    IdentityIncrement = file.readInt32();
  } else {
    Identity = false;
    AutoIncrement = false;
    IdentityStart = 0;
    IdentityIncrement = 0;
  }
  // Goes through setCheck so that a column already held by a table updates that table's count.
  setCheck(file.readBool());
  CheckName = ReadLStr(file);
  CheckText = ReadLStr(file);
  setUnique(file.readBool());
  UniqueName = ReadLStr(file);
  Beschreibung = ReadLStr(file);
  ToDo = ReadLStr(file);
  for (int i = 0; i < 3; ++i) file.readInt32();
  // After a load, getRecordVersion reports 5, not the version that was read.
  RecordVersion = kRecordVersion;
}

void CAttrib::LoadFromPaste(BinReader& file) {
  LoadFromFile(file);
  // A pasted column belongs to no relation of the model it lands in.
  Relation_ID = 0;
  LinkedRelation_ID = 0;
  ForeignKey = false;
  // -1 marks no parent column, as for version 1 records.
  ForeignKey_Attrib_ID = -1;
  ForeignKey_Entity_ID = -1;
}

}  // namespace L
