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
  writeTexts(file);
  WriteLStr(file, ReservedText);
  writeLooks(file);
  file.writeDouble(ZusatzFaktorY);
}

std::int32_t CProject::readProjectRecord(BinReader& file) {
  const std::int32_t counterValue = file.readInt32();
  readTexts(file);
  ReservedText = ReadLStr(file);
  readLooks(file, FileVersion);
  if (FileVersion >= 6) ZusatzFaktorY = file.readDouble();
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
