// The .DBK file of a conceptual project: header, project record, current model, further models.
#include "conceptual/model/K_Project.h"
#include "frame/ModelFile.h"
#include "frame/ModelFileValues.h"
#include "platform/Clock.h"
#include "platform/IOError.h"

namespace K {

namespace {

// The smallest model record (version 1, nothing in it) is larger than this.
constexpr qsizetype kMinModelBytes = 48;


}  // namespace

// ---- project record

void CProject::writeProjectRecord(BinWriter& file) {
  // The field order here (counter, texts, reserved text, looks, factor) must match
  // readProjectRecord exactly.
  file.writeInt32(Counter.getValue());
  writeTexts(file);
  WriteLStr(file, ReservedText);
  writeLooks(file);
  file.writeDouble(ZusatzFaktorY);
}

std::int32_t CProject::readProjectRecord(BinReader& file) {
  // The stored counter is returned rather than applied; LoadFromFile passes it to ReadModelRecords
  // together with Counter.
  const std::int32_t counterValue = file.readInt32();
  readTexts(file);
  ReservedText = ReadLStr(file);
  readLooks(file, FileVersion);
  // Files older than version 6 lack the factor, and ZusatzFaktorY then keeps its current value.
  if (FileVersion >= 6) ZusatzFaktorY = file.readDouble();
  return counterValue;
}

// ---- whole file

void CProject::SaveToFile() {
  SaveModelFile(FileName, NoName, [this](BinWriter& file) {
    Rec.ModifiedDate = FormatDateTime(CurrentClock().now());
    // Saving always writes the current version, so FileVersion matches the file just written.
    FileVersion = kFileVersion;
    WriteModelHeader(file, "DBK", FileVersion);
    writeProjectRecord(file);
    Modell->SaveToFile(file);
    // The count goes before the further models; loading reads it back with readCount, given the
    // minimum size of one model record.
    file.writeInt32(getFurtherModelCount());
    for (const auto& model : FurtherModels) model->SaveToFile(file);
  });
}

bool CProject::LoadFromFile() {
  return LoadModelFile(FileName, "DBK", kFileVersion, FileVersion, [this](BinReader& file) {
    const std::int32_t storedCounter = readProjectRecord(file);
    ModelFileLoad load;
    ReadModelRecords(load, Counter, storedCounter, CatalogueRead, [&] {
      Modell->LoadFromFile(file, load);
      // Clearing first keeps a reload from appending to the models already in memory.
      FurtherModels.clear();
      const std::int32_t count = file.readCount(kMinModelBytes);
      for (std::int32_t i = 0; i < count; ++i) addFurtherModel()->LoadFromFile(file, load);
    });
    // The project now matches its file.
    Modified = false;
  });
}

}  // namespace K
