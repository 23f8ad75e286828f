#pragma once
// The clipboard text through which tables and entities travel between model windows: three
// marker lines ("JVK_Quandrel", "PasteFromClipboard", the model kind) followed by the names of
// temporary files, each holding one record. Reading accepts CR LF and LF; a final line break
// adds no line. Only files in the program's own temporary folder with its prefix are read.
#include <QString>
#include <QStringList>

inline const QString kClipboardLogical = QStringLiteral("Logisches Modell");
inline const QString kClipboardKonzept = QStringLiteral("Konzeptionelles Modell");
// The prefix every copy file's name starts with.
inline const QString kClipboardFilePrefix = QStringLiteral("Quandrel");

// The marker lines and the file names, each line ended by CR LF.
QString MakeClipboardText(const QString& kind, const QStringList& files);

// The lines of a text: split at CR LF or LF; a line break at the end starts no further line.
QStringList ClipboardLines(const QString& text);

// False when the text is not of that kind (fewer than four lines or other markers). Else the
// file names from the fourth line on that may be read: existing files directly in the user's
// temporary folder whose names start with the prefix; any other line is skipped.
bool ClipboardFiles(const QString& text, const QString& kind, QStringList& files);
