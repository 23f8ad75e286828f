#pragma once
// Every file the program writes goes through SaveFileAtomically: the content goes into a
// temporary file beside the target, which replaces the old file only when every byte reached
// the disk (a scratch file: was written). Any failure raises IOError naming the file and the
// reason, and leaves the old file as it was.
#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/IOError.h"

class QIODevice;

// Whether the content must have reached the disk before the file takes the old one's place. A
// scratch file that lives only as long as the clipboard text naming it skips that wait: it is
// still renamed into place whole, and one lost in a crash is missing or refused as damaged.
enum class SaveSync { ToDisk, Skip };

// write hands the content to the device, in as many pieces as it likes.
void SaveFileAtomically(const QString& path, const std::function<void(QIODevice&)>& write,
                        SaveSync sync = SaveSync::ToDisk);
void SaveFileAtomically(const QString& path, const QByteArray& bytes, SaveSync sync = SaveSync::ToDisk);

// The error for a write into device that did not take every byte: "E/A-Fehler 101" with the
// device's file name and the system's reason. Raise it right after the failed write.
IOError WriteFailure(const QIODevice& device);

// Past the file-size limit (ulimit -f) the system ends the process with SIGXFSZ, and with it
// every window's unsaved work. Called at start, so that such a write fails like any other.
void IgnoreFileSizeSignal();
