// The .DBL file of a logical project: header, project record, current model, stored versions.
#include <QFile>

#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "logical/model/L_Project.h"
#include "platform/Clock.h"
#include "platform/IOError.h"

namespace L {

namespace {

// The smallest model record (version 1 without tables) is larger than this.
constexpr qsizetype kMinModelBytes = 40;


}  // namespace

void CProject::WriteHeader(BinWriter& file) {
  file.writeBytes(QByteArrayLiteral("DBL"));
  FileVersion = kFileVersion;
  file.writeInt32(FileVersion);
}

bool CProject::ReadHeader(BinReader& file) {
  static const char* const kMagics[] = {"DBL", "JVK"};
  // The first byte chooses the magic; the others must follow it.
  const char first = file.readBytes(1).at(0);
  const char* magic = nullptr;
  for (const char* m : kMagics) {
    if (m[0] == first) magic = m;
  }
  if (!magic) return false;
  for (int i = 1; i < 3; ++i) {
    if (file.readBytes(1).at(0) != magic[i]) return false;
  }
  FileVersion = file.readInt32();
  if (FileVersion > kFileVersion) throw IOError::Code(100);
  return FileVersion >= 4;
}

// ---- project record

void CProject::writeProjectRecord(BinWriter& file) {
  file.writeInt32(Counter.getValue());
  writeTexts(file);
  WriteLStr(file, ScriptFileName);
  WriteLStr(file, ConstraintNamePK);
  WriteLStr(file, ConstraintNameFK);
  WriteLStr(file, UniqueName);
  WriteLStr(file, CheckName);
  WriteLStr(file, RelationName);
  WriteLStr(file, ScriptStart);
  WriteLStr(file, ScriptEnde);
  WriteLStr(file, SQLOrders[0]);
  WriteLStr(file, SQLOrders[1]);
  WriteLStr(file, SQLOrders[2]);
  WriteLStr(file, SQLVarianten);
  writeLooks(file);
}

std::int32_t CProject::readProjectRecord(BinReader& file) {
  const std::int32_t v = FileVersion;
  const std::int32_t counterValue = file.readInt32();
  readTexts(file);
  ScriptFileName = ReadLStr(file);
  DBMSName = v == 4 ? ReadLStr(file) : QString();
  ConstraintNamePK = ReadLStr(file);
  ConstraintNameFK = ReadLStr(file);
  UniqueName = ReadLStr(file);
  CheckName = ReadLStr(file);
  RelationName = ReadLStr(file);
  ScriptStart = ReadLStr(file);
  ScriptEnde = ReadLStr(file);
  SQLOrders[0] = v >= 7 ? ReadLStr(file) : QString();
  SQLOrders[1] = v >= 8 ? ReadLStr(file) : QString();
  SQLOrders[2] = v >= 8 ? ReadLStr(file) : QString();
  SQLVarianten = v >= 7 ? ReadLStr(file) : QString();
  readLooks(file, v);
  // Notation 2 is not drawn on this side.
  if (Rec.Notation == 2) Rec.Notation = 1;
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
    file.writeInt32(getVersionCount());
    for (const auto& version : Versions) version->SaveToFile(file);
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
  // Objects created while reading draw numbers; the stored value is set afterwards.
  const std::int32_t storedCounter = readProjectRecord(file);
  Modell->LoadFromFile(file);
  FreeVersions();
  const std::int32_t versionCount = file.readCount(kMinModelBytes);
  for (std::int32_t i = 0; i < versionCount; ++i) {
    auto version = std::make_unique<CModell>(this, &Counter);
    version->LoadFromFile(file);
    Versions.push_back(std::move(version));
  }
  NoName = false;
  Counter.setValue(storedCounter);
  Modified = false;
  return true;
}

}  // namespace L
