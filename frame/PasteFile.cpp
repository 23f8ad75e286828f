/*
 * Reads a copy file through a caller's reader. Read errors and a missing name inside the try are
 * rethrown through IOError::OnFile with the file name.
 */
#include "frame/PasteFile.h"

#include <QFile>

#include "frame/ModelFileValues.h"
#include "platform/IOError.h"

void ReadPasteFile(const QString& fileName, const std::function<void(BinReader&)>& read,
                   const std::function<bool()>& named) {
  QFile file(fileName);
  OpenFileForReading(file);
  try {
    BinReader reader(&file);
    reader.refuseNegativeCounts();
    read(reader);
    if (!named()) throw IOError(QStringLiteral("Ein Objekt hat keinen Namen"));
  } catch (const IOError& e) {
    throw IOError::OnFile(100, fileName, e.text());
  }
}
