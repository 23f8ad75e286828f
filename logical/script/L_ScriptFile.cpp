/*
 * Collects a script's text in memory and turns it into one file. Framed pieces are escaped for the
 * Java variant, and comment lines get "// " in front where that is chosen. bytes converts the
 * whole text through the codec, and save writes those bytes in one atomic step.
 */
#include "logical/script/L_ScriptFile.h"

#include "frame/ModelFileValues.h"
#include "platform/Codec.h"

namespace L {

// Only the piece is escaped; prefix and suffix stay raw because they open and close the literal
// around it.
void ScriptFile::framed(const QString& prefix, const QString& piece, const QString& suffix) {
  Text += prefix;
  Text += Java ? JavaEscape(piece) : piece;
  Text += suffix;
}

void ScriptFile::commentLine(const QString& text) {
  if (SlashComments) Text += QStringLiteral("// ");
  line(text);
}

QByteArray ScriptFile::bytes() const { return codec::ToAnsi(Text); }

void ScriptFile::save(const QString& fileName) const { SaveFileAtomically(fileName, bytes()); }

QString ScriptFile::JavaEscape(const QString& text) {
  QString out;
  out.reserve(text.size() + 8);
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '\\':
        out += QStringLiteral("\\\\");
        break;
      case '"':
        out += QStringLiteral("\\\"");
        break;
      case '\r':
        out += QStringLiteral("\\r");
        break;
      case '\n':
        out += QStringLiteral("\\n");
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace L
