/*
 * Frames both model file kinds: a 3-byte magic followed by a 32-bit version. LoadModelFile checks
 * that the file exists, opens it, checks the header with ReadModelHeader and hands the reader to
 * body. ReadModelRecords wraps the reading of the model records so that the object counter ends at
 * the stored value.
 */
#include "frame/ModelFile.h"

#include <QFile>

#include "frame/MessageBatch.h"
#include "frame/ModelBase.h"
#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "platform/IOError.h"
#include "platform/NativeName.h"

void WriteModelHeader(BinWriter& file, const char* magic, std::int32_t version) {
  // Only the first three bytes of magic are written; with the version that makes 7 bytes.
  file.writeBytes(QByteArray(magic, 3));
  file.writeInt32(version);
}

bool ReadModelHeader(BinReader& file, const char* magic, std::int32_t newest, std::int32_t& version) {
  const char* const magics[] = {magic, "JVK"};
  // The first byte chooses the magic; the others must follow it.
  const char first = file.readBytes(1).at(0);
  const char* chosen = nullptr;
  // When both magics begin with the same byte, the later one, "JVK", is chosen.
  for (const char* m : magics) {
    if (m[0] == first) chosen = m;
  }
  if (!chosen) return false;
  for (int i = 1; i < 3; ++i) {
    if (file.readBytes(1).at(0) != chosen[i]) return false;
  }
  // A version above newest raises the read error here; a version below 4 is stored and refused, so
  // the box can show it.
  version = file.readVersion(newest, QStringLiteral("Das Dateiformat"));
  return version >= 4;
}

bool LoadModelFile(const QString& fileName, const char* magic, std::int32_t newest, std::int32_t& version,
                   const std::function<void(BinReader&)>& body) {
  // Declared first so it lives longest: the boxes below are gathered and shown when the function
  // returns, or during unwinding before the caller sees an exception.
  const MessageBatch messages;
  if (!nativename::Exists(fileName)) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Datei existiert nicht\r\n") + fileName);
    return false;
  }
  try {
    QFile source(fileName);
    OpenFileForReading(source);
    BinReader file(&source);
    file.setFileName(fileName);
    if (!ReadModelHeader(file, magic, newest, version)) {
      ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Die Datei hat einen falschen Dateiheader: ") +
                                                 QString::number(version) + QStringLiteral("\r\n") + fileName);
      return false;
    }
    body(file);
    return true;
  } catch (const IOError& e) {
    // Several files may be opened at once: the box must say which one failed.
    if (e.namesFile(fileName)) throw;
    // Raised anew with the file's name, so the box says which file failed.
    throw IOError::InFile(e.text(), fileName);
  }
}

void SaveModelFile(const QString& fileName, bool noName, const std::function<void(BinWriter&)>& body) {
  if (noName) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("NoName Datei kann nicht gespeichert werden"));
    return;
  }
  SaveFileAtomically(fileName, body);
}

void ReadModelRecords(const ModelFileLoadState& load, CCounter& counter, std::int32_t storedCounter,
                      bool& catalogueRead, const std::function<void()>& read) {
  try {
    read();
  } catch (...) {
    // Only once the first catalogue was in place are the numbers of what was read kept out of
    // reach of new objects.
    catalogueRead = load.CatalogueRead;
    if (catalogueRead) counter.setValue(storedCounter);
    throw;
  }
  catalogueRead = true;
  counter.setValue(storedCounter);
}
