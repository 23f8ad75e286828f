// The .DBK file of a conceptual project: header, project record, current model, further models.
#include <QFile>

#include "conceptual/model/K_Project.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "platform/Clock.h"
#include "platform/IOError.h"

namespace K {

namespace {

// The smallest model record (version 1, nothing in it) is larger than this.
constexpr qsizetype kMinModelBytes = 48;

void WriteColor(BinWriter& file, TColor c) { file.writeInt32(static_cast<std::int32_t>(c)); }
TColor ReadColor(BinReader& file) { return static_cast<TColor>(file.readInt32()); }

}  // namespace

void CProject::WriteHeader(BinWriter& file) {
  file.writeBytes(QByteArrayLiteral("DBK"));
  FileVersion = kFileVersion;
  file.writeInt32(FileVersion);
}

bool CProject::ReadHeader(BinReader& file) {
  const QByteArray magic = file.readBytes(3);
  if (magic != "DBK" && magic != "JVK") return false;
  FileVersion = file.readInt32();
  if (FileVersion > kFileVersion) throw IOError::Code(100);
  return FileVersion >= 4;
}

// ---- project record

void CProject::writeProjectRecord(BinWriter& file) {
  file.writeInt32(Counter.getValue());
  WriteLStr(file, Rec.Bemerkung);
  WriteLStr(file, Rec.ProjektName);
  WriteLStr(file, Rec.Firma);
  WriteLStr(file, Rec.Copyright);
  WriteLStr(file, Rec.CreateDate);
  WriteLStr(file, Rec.ModifiedDate);
  WriteLStr(file, ReservedText);
  file.writeInt32(Rec.AreaWidth);
  file.writeInt32(Rec.AreaHeight);
  WriteColor(file, Rec.AreaColor);
  file.writeInt32(Rec.Notation);
  file.writeInt32(Rec.Reserved35);
  file.writeInt32(Rec.Reserved36);
  file.writeInt32(Rec.Reserved44);
  file.writeInt32(Rec.Reserved45);
  WriteLStr(file, TreeFontName);
  file.writeInt32(TreeFontSize);
  WriteColor(file, TreeFontColor);
  WriteColor(file, TreeColor);
  file.writeInt32(TreeFontBold);
  file.writeInt32(TreeFontItalic);
  WriteColor(file, Rec.EntityBackColor);
  WriteColor(file, Rec.EntityLinieColor);
  file.writeInt32(4);
  for (const TProjektFont& f : Rec.Fonts) {
    WriteColor(file, f.FontColor);
    file.writeInt32(f.FontSize);
    file.writeInt32(f.FontBold);
    file.writeInt32(f.FontItalic);
  }
  for (int k = 0; k < 3; ++k) WriteLStr(file, Rec.Fonts[k].FontName);
  file.writeInt32(Rec.PrimarykeyTyp);
  file.writeInt32(Rec.PrimaryNumerik);
  file.writeInt32(0);
  WriteColor(file, Rec.RelationBackColor);
  file.writeInt32(Rec.Reserved38);
  file.writeInt32(4);
  WriteColor(file, Rec.RelationFontColor);
  file.writeInt32(Rec.RelationFontSize);
  file.writeInt32(Rec.RelationFontBold);
  file.writeInt32(Rec.RelationFontItalic);
  file.writeDouble(ZusatzFaktorY);
}

std::int32_t CProject::readProjectRecord(BinReader& file) {
  const std::int32_t v = FileVersion;
  const std::int32_t counterValue = file.readInt32();
  Rec.Bemerkung = ReadLStr(file);
  Rec.ProjektName = ReadLStr(file);
  Rec.Firma = ReadLStr(file);
  Rec.Copyright = ReadLStr(file);
  Rec.CreateDate = ReadLStr(file);
  Rec.ModifiedDate = ReadLStr(file);
  ReservedText = ReadLStr(file);
  Rec.AreaWidth = file.readInt32();
  Rec.AreaHeight = file.readInt32();
  Rec.AreaColor = ReadColor(file);
  if (v >= 5) {
    Rec.Notation = file.readInt32();
    Rec.Reserved35 = file.readInt32();
    Rec.Reserved36 = file.readInt32();
    Rec.Reserved44 = file.readInt32();
    Rec.Reserved45 = file.readInt32();
  }
  TreeFontName = ReadLStr(file);
  TreeFontSize = file.readInt32();
  TreeFontColor = ReadColor(file);
  TreeColor = ReadColor(file);
  TreeFontBold = file.readInt32();
  TreeFontItalic = file.readInt32();
  Rec.EntityBackColor = ReadColor(file);
  Rec.EntityLinieColor = ReadColor(file);
  file.readInt32();  // always four fonts
  for (TProjektFont& f : Rec.Fonts) {
    f.FontColor = ReadColor(file);
    f.FontSize = file.readInt32();
    f.FontBold = file.readInt32();
    f.FontItalic = file.readInt32();
  }
  // The name of the fourth font is not stored and keeps its value.
  for (int k = 0; k < 3; ++k) Rec.Fonts[k].FontName = ReadLStr(file);
  Rec.PrimarykeyTyp = file.readInt32();
  Rec.PrimaryNumerik = file.readInt32();
  if (Rec.PrimarykeyTyp == 0) {
    Rec.PrimarykeyTyp = 1;
    Rec.PrimaryNumerik = 38;
  }
  file.readInt32();
  if (v >= 6) {
    Rec.RelationBackColor = ReadColor(file);
    Rec.Reserved38 = file.readInt32();
    file.readInt32();  // always one font block
    Rec.RelationFontColor = ReadColor(file);
    Rec.RelationFontSize = file.readInt32();
    Rec.RelationFontBold = file.readInt32();
    Rec.RelationFontItalic = file.readInt32();
    ZusatzFaktorY = file.readDouble();
  }
  return counterValue;
}

// ---- whole file

void CProject::SaveToFile() {
  if (NoName) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("NoName Datei kann nicht gespeichert werden"));
    return;
  }
  Rec.ModifiedDate = FormatDateTime(CurrentClock().now());
  SaveFileAtomically(FileName, [this](BinWriter& file) {
    WriteHeader(file);
    writeProjectRecord(file);
    Modell->SaveToFile(file);
    file.writeInt32(getFurtherModelCount());
    for (const auto& model : FurtherModels) model->SaveToFile(file);
  });
}

bool CProject::LoadFromFile() {
  if (!QFile::exists(FileName)) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Datei existiert nicht\r\n") + FileName);
    return false;
  }
  QFile source(FileName);
  OpenFileForReading(source);
  BinReader file(&source);
  if (!ReadHeader(file)) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Die Datei hat einen falschen Dateiheader: ") +
                                               QString::number(FileVersion) + QStringLiteral("\r\n") + FileName);
    return false;
  }
  LoadContext context;
  // Objects created while reading draw numbers; the stored value is set afterwards.
  const std::int32_t storedCounter = readProjectRecord(file);
  Modell->LoadFromFile(file, &context);
  FurtherModels.clear();
  const std::int32_t count = file.readCount(kMinModelBytes);
  for (std::int32_t i = 0; i < count; ++i) addFurtherModel()->LoadFromFile(file, &context);
  Counter.setValue(storedCounter);
  Modified = false;
  return true;
}

}  // namespace K
