/*
 * Stores one attribute's values and writes and reads them as a versioned binary record. Its data
 * type is kept three ways, as stored name, index into the model's type list and type code, and
 * setDataTyp keeps them in step. LoadFromFile reads fields according to the record's version,
 * gives missing ones defaults and resolves the type last; SaveToFile always writes the newest
 * version.
 */
#include "conceptual/model/K_CAttrib.h"

#include "catalog/K_DataBase_TypListe.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/TypeCodeTexts.h"

namespace K {

// The counter is used for the number at once, so it must not be null.
CAttrib::CAttrib(CDataBase_TypListe* typListe, const QString& name, CCounter* counter)
    : CObject(name, kTypAttrib, counter->getNext()), Counter(counter), TypListe(typListe) {
  setDataTyp(QStringLiteral("CHAR"), 50, 0);
}

void CAttrib::Assign(const CAttrib& o) {
  CObject::Assign(o);
  DataTypName = o.DataTypName;
  DataTypIndex = o.DataTypIndex;
  DataTypCode = o.DataTypCode;
  NotNull = o.NotNull;
  PrimaryKey = o.PrimaryKey;
  MultiAttribut = o.MultiAttribut;
  MultiEntityName = o.MultiEntityName;
  MultiRelationName = o.MultiRelationName;
  Length = o.Length;
  Scale = o.Scale;
  Default = o.Default;
  CheckAttribute = o.CheckAttribute;
  CheckName = o.CheckName;
  CheckBedingung = o.CheckBedingung;
  Unique = o.Unique;
  UniqueName = o.UniqueName;
  Beschreibung = o.Beschreibung;
}

void CAttrib::setDataTyp(const QString& name, std::int32_t length, std::int32_t scale) {
  DataTypName = name;
  // Without a type list the index is -1, which goes to the error branch.
  DataTypIndex = TypListe ? TypListe->getDataTypIndexNoCase(name) : -1;
  if (DataTypIndex >= 0) {
    DataTypCode = TypListe->getDataTyp(DataTypIndex).Typ;
  } else {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Fehlerhafter Datentyp: ") + name);
    // An unknown name keeps the text given in DataTypName but points index and code at the first
    // list entry and the string code.
    DataTypIndex = 0;
    DataTypCode = T_STRING;
  }
  Length = length;
  Scale = scale;
}

QString CAttrib::getDataTypName() const {
  // Falls back to the stored name when no type list exists or the index is outside it.
  if (!TypListe || DataTypIndex < 0 || DataTypIndex >= TypListe->getDataTypCount()) return DataTypName;
  return TypListe->getDataTyp(DataTypIndex).Name;
}

QString CAttrib::getDataTypNameShort(std::int32_t mode) const {
  const QString name = getDataTypName();
  // Mode 2 keeps 4 characters: "VARCHAR" becomes "VARC".
  if (mode >= 1 && mode <= 3) return name.left(mode + 2);
  return name;
}

QString CAttrib::getStringDatentypLen1() const { return LengthText(DataTypCode, Length); }

QString CAttrib::getStringDatentypLen2() const { return ScaleText(DataTypCode, Scale); }

QString CAttrib::getDefaultString(bool quote) const {
  return Default.Text(DataTypCode, quote);
}

void CAttrib::getAttribRec(TAttribRec& r) const {
  // The record is reset first, so any of its fields not set below keep their defaults.
  r = TAttribRec();
  r.DataTypName = DataTypName;
  r.DataTypIndex = DataTypIndex;
  r.DataTypCode = DataTypCode;
  r.Name = getName();
  r.NotNull = NotNull;
  r.PrimaryKey = PrimaryKey;
  r.MultiAttribut = MultiAttribut;
  r.MultiAttributEntityName = MultiEntityName;
  r.MultiAttributRelationName = MultiRelationName;
  r.Length = Length;
  r.Scale = Scale;
  r.Default = Default;
  r.CheckAttribute = CheckAttribute;
  r.CheckName = CheckName;
  r.CheckBedingung = CheckBedingung;
  r.Unique = Unique;
  r.UniqueName = UniqueName;
  r.Beschreibung = Beschreibung;
}

// ---- file

void CAttrib::SaveToFile(BinWriter& file) {
  // Always writes the newest version, so a loaded older record is saved in the new layout; the
  // field order must match LoadFromFile.
  RecordVersion = kRecordVersion;
  file.writeInt32(RecordVersion);
  file.writeInt32(getObject_ID());
  WriteLStr(file, getName());
  WriteLStr(file, getDataTypName());
  file.writeBool(NotNull);
  file.writeBool(PrimaryKey);
  file.writeBool(MultiAttribut);
  WriteLStr(file, MultiEntityName);
  WriteLStr(file, MultiRelationName);
  file.writeInt32(Length);
  file.writeInt32(Scale);
  Default.Write(file);
  file.writeBool(CheckAttribute);
  WriteLStr(file, CheckName);
  WriteLStr(file, CheckBedingung);
  file.writeBool(Unique);
  WriteLStr(file, UniqueName);
  WriteLStr(file, Beschreibung);
}

void CAttrib::LoadFromFile(BinReader& file) {
  const std::int32_t v = ReadRecordVersion(file, kRecordVersion);
  RecordVersion = v;
  setObject_ID(file.readInt32());
  setName(ReadLStr(file));
  const QString typName = ReadLStr(file);
  NotNull = file.readBool();
  PrimaryKey = file.readBool();
  // Versions before 3 hold no multi-valued data, so those fields are not read and are set empty.
  MultiAttribut = v >= 3 ? file.readBool() : false;
  MultiEntityName = v >= 3 ? ReadLStr(file) : QString();
  MultiRelationName = v >= 3 ? ReadLStr(file) : QString();
  // Version 1 stores no length and gets 40 and 0; versions 2 and 3 read two values but keep 40 and
  // 0, except NUMERIC, which gets 7 and 2.
  std::int32_t length = 40;
  std::int32_t scale = 0;
  if (v >= 2) {
    const std::int32_t storedLength = file.readInt32();
    const std::int32_t storedScale = file.readInt32();
    if (v >= 4) {
      length = storedLength;
      scale = storedScale;
    } else if (typName == QLatin1String("NUMERIC")) {
      // Older files kept no usable length; NUMERIC gets the old fixed size.
      length = 7;
      scale = 2;
    }
  }
  // Cleared before reading so records older than version 3, which hold no default or check, do not
  // keep earlier values.
  clearDefault();
  CheckAttribute = false;
  CheckName.clear();
  CheckBedingung.clear();
  if (v >= 3) {
    Default.Read(file);
    CheckAttribute = file.readBool();
    CheckName = ReadLStr(file);
    CheckBedingung = ReadLStr(file);
  }
  Unique = v >= 4 ? file.readBool() : false;
  UniqueName = v >= 4 ? ReadLStr(file) : QString();
  Beschreibung = ReadLStr(file);
  // The type is resolved last, from the name read above together with length and scale, so an
  // unknown type name is reported while the file loads.
  setDataTyp(typName, length, scale);
}

}  // namespace K
