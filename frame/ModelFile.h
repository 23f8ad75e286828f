#pragma once
// The frame of a model file that both model kinds share: the 7-byte header (magic and file
// version), the reports of a missing file or a refused header, and the save of a project that
// has a name.
#include <QString>
#include <cstdint>
#include <functional>

class BinReader;
class BinWriter;
class CCounter;
class ModelFileLoadState;

// The magic and the version.
void WriteModelHeader(BinWriter& file, const char* magic, std::int32_t version);
// False when the magic is neither the given one nor the older "JVK" (version then stays as it
// was) or the version is below 4; a version above newest is the read error.
bool ReadModelHeader(BinReader& file, const char* magic, std::int32_t newest, std::int32_t& version);
// Reads a model file: a missing file or a refused header is reported (with the version last
// known) and gives false; otherwise body reads what follows the header and the result is true.
// Identical messages raised meanwhile are shown once, with their count. A read error names the
// file.
bool LoadModelFile(const QString& fileName, const char* magic, std::int32_t newest, std::int32_t& version,
                   const std::function<void(BinReader&)>& body);
// A project that never had a name is reported and not written; otherwise body writes the whole
// file, which replaces the old one only when everything was written.
void SaveModelFile(const QString& fileName, bool noName, const std::function<void(BinWriter&)>& body);

// Runs read, which reads the model records behind the project record and notes in load how far
// it got. Objects read draw numbers of their own, so the counter takes the stored value after
// reading, and also when read fails once the first catalogue was in place: what was read is
// kept and worked with, and new objects must not take the numbers of the file's. catalogueRead
// tells whether what was read can be worked with; a failure is raised again.
void ReadModelRecords(const ModelFileLoadState& load, CCounter& counter, std::int32_t storedCounter,
                      bool& catalogueRead, const std::function<void()>& read);
