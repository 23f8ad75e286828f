#pragma once
// The copy files of the clipboard transfer, read before a paste inserts anything. A damaged
// file - one whose read fails, that holds a count below 0 or an object without a name - raises
// the read error naming the file, so a paste never brings in half an entity or a nameless one.
#include <QString>
#include <cstdint>
#include <functional>

class BinReader;

// Opens the file and reads its one record with read; named then tells whether everything read
// has a name.
void ReadPasteFile(const QString& fileName, const std::function<void(BinReader&)>& read,
                   const std::function<bool()>& named);

// Whether an entity and each of its attributes have a name.
template <typename Entity>
bool EveryNameGiven(const Entity& entity) {
  if (entity.getName().isEmpty()) return false;
  for (std::int32_t i = 0; i < entity.getAttribCount(); ++i) {
    if (entity.getAttrib(i)->getName().isEmpty()) return false;
  }
  return true;
}

// Reads an entity of either model side from its copy file with read(entity, reader).
template <typename Entity, typename Read>
void ReadPastedEntity(const QString& fileName, Entity& entity, Read read) {
  ReadPasteFile(
      fileName, [&](BinReader& reader) { read(entity, reader); }, [&] { return EveryNameGiven(entity); });
}
