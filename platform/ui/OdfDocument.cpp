/*
 * Turns a DocModel into an ODF text. Each paragraph becomes one text block, using its font as the
 * character format and its text stripped of characters XML cannot hold. The document is written
 * into memory first and then saved atomically. show() creates a new numbered file in the user's
 * temp folder, writes it, and asks the launcher to open it.
 */
#include "platform/ui/OdfDocument.h"

#include <QBuffer>
#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include "platform/AtomicFile.h"
#include "platform/IOError.h"
#include "platform/Launcher.h"
#include "platform/TempDir.h"

namespace {

QTextCharFormat CharFormat(const DocFont& font) {
  QTextCharFormat f;
  f.setFontFamilies({font.face});
  // Qt's ODF writer reads the family from this older property only; without it every span
  // comes out in its default face.
  f.setProperty(QTextFormat::OldFontFamily, font.face);
  f.setFontPointSize(font.points);
  f.setFontWeight(font.bold ? QFont::Bold : QFont::Normal);
  // Italic is switched off for every span; only bold comes from the DocFont.
  f.setFontItalic(false);
  return f;
}

}  // namespace

QString OdfDocument::XmlSafe(const QString& text) {
  QString out;
  out.reserve(text.size());
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    const char16_t u = c.unicode();
    // A high surrogate is kept only together with the low surrogate after it; either half alone is
    // dropped. Example: U+D83D U+DE00 stays, while U+D83D followed by 'a' keeps only the 'a'.
    if (c.isHighSurrogate()) {
      if (i + 1 < n && text.at(i + 1).isLowSurrogate()) {
        out += c;
        out += text.at(++i);
      }
      continue;
    }
    if (c.isLowSurrogate() || (u < 0x20 && u != u'\t') || u == 0xFFFE || u == 0xFFFF) continue;
    out += c;
  }
  return out;
}

void OdfDocument::Write(const DocModel& model, const QString& path) {
  QTextDocument document;
  QTextCursor cursor(&document);
  const auto& paragraphs = model.paragraphs();
  for (qsizetype i = 0; i < paragraphs.size(); ++i) {
    const QTextCharFormat format = CharFormat(paragraphs.at(i).font);
    if (i == 0) {
      // A new document already holds one empty block, so the first paragraph reuses it instead of
      // inserting a second.
      cursor.setBlockCharFormat(format);
    } else {
      cursor.insertBlock(QTextBlockFormat(), format);
    }
    const QString text = XmlSafe(paragraphs.at(i).text);
    if (!text.isEmpty()) cursor.insertText(text, format);
  }
  // Built in memory, so the file is written the one checked way.
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  QTextDocumentWriter writer(&bytes, "ODF");
  if (!writer.write(&document)) throw IOError::OnFile(101, path, QStringLiteral("Das Dokument konnte nicht erzeugt werden"));
  SaveFileAtomically(path, bytes.data());
}

bool OdfDocument::show() {
  QString path;
  try {
    path = tempdir::CreateNumberedFile(tempdir::UserTempDir(), QStringLiteral("Quandrel-Doku"), QStringLiteral(".odt"));
  } catch (const IOError&) {
    return false;
  }
  Write(model_, path);
  return CurrentLauncher().open(path, QString(), QString()) > 32;  // codes up to 32 are failures
}
