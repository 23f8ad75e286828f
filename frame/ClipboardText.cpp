/*
 * Builds and parses the clipboard text for copied records. ClipboardLines splits the text into
 * lines, and ClipboardFiles checks the marker lines, then keeps only the file names that resolve
 * into the user's temporary folder.
 */
#include "frame/ClipboardText.h"

#include <QDir>
#include <QFileInfo>

#include "platform/IOError.h"
#include "platform/TempDir.h"

QString MakeClipboardText(const QString& kind, const QStringList& files) {
  QString text = QStringLiteral("JVK_Quandrel\r\nPasteFromClipboard\r\n") + kind + QStringLiteral("\r\n");
  for (const QString& f : files) text += f + QStringLiteral("\r\n");
  return text;
}

QStringList ClipboardLines(const QString& text) {
  QStringList lines = text.split(u'\n');
  // Only an empty last piece is dropped, so "a\r\n" gives one line, while "a\r\n\r\n" gives "a"
  // and an empty line.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QString& line : lines) {
    if (line.endsWith(u'\r')) line.chop(1);
  }
  return lines;
}

bool ClipboardFiles(const QString& text, const QString& kind, QStringList& files) {
  files.clear();
  const QStringList lines = ClipboardLines(text);
  if (lines.size() < 4 || lines[0] != QLatin1String("JVK_Quandrel") || lines[1] != QLatin1String("PasteFromClipboard") ||
      lines[2] != kind) {
    return false;
  }
  QString folder;
  try {
    folder = QFileInfo(tempdir::UserTempDir()).canonicalFilePath();
  } catch (const IOError&) {
    return true;  // no folder of our own: nothing can be ours
  }
  for (qsizetype i = 3; i < lines.size(); ++i) {
    const QFileInfo info(lines[i]);
    if (!info.isFile() || !info.fileName().startsWith(kClipboardFilePrefix)) continue;
    // Canonical paths resolve links and ".." parts, so a name that merely looks as if it lies in
    // the folder is skipped.
    if (info.canonicalPath() != folder) continue;
    files.append(lines[i]);
  }
  return true;
}
