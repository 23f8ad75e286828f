// The .DBL file of a logical project: header, project record, current model, stored versions.
#include <QFile>

#include "frame/ModelFile.h"
#include "frame/ModelFileValues.h"
#include "frame/Notation.h"
#include "logical/model/L_Project.h"
#include "platform/Clock.h"

namespace L {

namespace {

// The smallest model record (version 1 without tables) is larger than this.
constexpr qsizetype kMinModelBytes = 40;


}  // namespace

// ---- project record

void CProject::writeProjectRecord(BinWriter& file) {
  // The field order here must match readProjectRecord field for field; the counter's value comes
  // first.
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
  // The version read from the header decides which fields this file holds, e.g. a version 7 file
  // has the first extra statement and the variants, and the other two statements come back empty.
  const std::int32_t v = FileVersion;
  const std::int32_t counterValue = file.readInt32();
  readTexts(file);
  ScriptFileName = ReadLStr(file);
  // Only version 4 stores a DBMS name; every other version clears it.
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
  // Chen is not drawn on this side.
  if (Rec.Notation == kNotationChen) Rec.Notation = kNotationCrowsFoot;
  // The counter is not set here; ReadModelRecords takes the stored value.
  return counterValue;
}

// ---- whole file

void CProject::SaveToFile() {
  SaveModelFile(FileName, NoName, [this](BinWriter& file) {
    // The date and version are set inside the writer callback, so the file always carries the
    // current version and the time of this save.
    Rec.ModifiedDate = FormatDateTime(CurrentClock().now());
    FileVersion = kFileVersion;
    WriteModelHeader(file, "DBL", FileVersion);
    writeProjectRecord(file);
    Modell->SaveToFile(file);
    // Versions follow the current model as a count and then the records in order, the layout
    // LoadFromFile reads back.
    file.writeInt32(getVersionCount());
    for (const auto& version : Versions) version->SaveToFile(file);
  });
}

bool CProject::LoadFromFile() {
  return LoadModelFile(FileName, "DBL", kFileVersion, FileVersion, [this](BinReader& file) {
    const std::int32_t storedCounter = readProjectRecord(file);
    ModelFileLoad load;
    ReadModelRecords(load, Counter, storedCounter, CatalogueRead, [&] {
      Modell->LoadFromFile(file, load);
      // Old versions go first, so a reload replaces them instead of adding to them.
      FreeVersions();
      const std::int32_t versionCount = file.readCount(kMinModelBytes);
      for (std::int32_t i = 0; i < versionCount; ++i) {
        // Every stored version shares the project's counter with the current model.
        auto version = std::make_unique<CModell>(this, &Counter);
        version->LoadFromFile(file, load);
        Versions.push_back(std::move(version));
      }
    });
    // These flags change only after every record was read; a failure raised before this leaves
    // them as they were.
    NoName = false;
    Modified = false;
  });
}

}  // namespace L
