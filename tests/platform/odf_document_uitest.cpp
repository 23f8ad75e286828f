/*
 * Writes a document model to an ODF text file and reads it back through odt2txt's raw content.xml,
 * checking paragraph text, white space and the fonts of the spans. The same check then runs on the
 * project export, through an installed document service, a recording launcher and a recording
 * message service. ReadOdt turns the XML into paragraphs, per-paragraph spans and a map from text
 * style names to their properties, and the tests compare these with the model. FreshTemp points
 * TMPDIR at a folder the test owns, so the export lands there and can later be aimed at a plain
 * file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <unistd.h>

#include "frame/ProjectDoc.h"
#include "logical/doc_support.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/OdfDocument.h"
#include "support/RecordingLauncher.h"

namespace {

// One text:span of a paragraph: its style name, which keys ReadBack::styles, and the text added
// after it opened; the span's end is not tracked, so text goes to it until the next span opens.
struct Span {
  QString style;
  QString text;
};

// paragraphs and spans grow together, one entry per text:p, so index i of both names the same
// paragraph; an empty error means the read went through.
struct ReadBack {
  QList<QString> paragraphs;
  QList<QList<Span>> spans;                        // per paragraph
  QHash<QString, QHash<QString, QString>> styles;  // text style name -> text properties
  QString error;
  QByteArray raw;  // content.xml
};

// content.xml as odt2txt prints it, read into paragraphs and the text properties of their spans.
ReadBack ReadOdt(const QString& path) {
  ReadBack r;
  QProcess p;
  // --raw prints the XML instead of plain text, so styles and spans stay visible.
  p.start("odt2txt", {"--raw", path});
  // A timeout after 60 seconds or a nonzero exit leaves every list empty and only error set.
  if (!p.waitForFinished(60000) || p.exitCode() != 0) {
    r.error = "odt2txt failed";
    return r;
  }
  r.raw = p.readAllStandardOutput();
  QXmlStreamReader xml(r.raw);
  QString style;
  // Counts open text:p elements; only inside one are spans, tabs and spaces taken, and any other
  // element there sets error.
  int depth = 0;
  bool spaceBefore = false;  // the last character came from a blank of the text
  // Text before the paragraph's first span goes only into the paragraph string.
  const auto append = [&](const QString& text) {
    r.paragraphs.last() += text;
    if (!r.spans.last().isEmpty()) r.spans.last().last().text += text;
  };
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const QString name = xml.qualifiedName().toString();
      const auto attr = [&](const char* a) { return xml.attributes().value(QString(a)).toString(); };
      if (name == "style:style") {
        // The text-properties that follow belong to this name until the next style:style.
        style = attr("style:name");
      } else if (name == "style:text-properties") {
        // A style name seen twice merges its attributes into the same map.
        for (const auto& a : xml.attributes()) r.styles[style][a.qualifiedName().toString()] = a.value().toString();
      } else if (name == "text:p") {
        r.paragraphs.append(QString());
        r.spans.append(QList<Span>());
        // A fresh paragraph counts as having no blank before, so its leading blanks are dropped.
        spaceBefore = false;
        ++depth;
      } else if (depth && name == "text:span") {
        r.spans.last().append(Span{attr("text:style-name"), QString()});
      } else if (depth && name == "text:tab") {
        append("\t");
        spaceBefore = false;
      } else if (depth && name == "text:s") {
        // text:s stands for c blanks, one when c is absent; text:c="3" gives three spaces.
        append(QString(attr("text:c").isEmpty() ? 1 : attr("text:c").toInt(), ' '));
        spaceBefore = false;
      } else if (depth) {
        // Only the last unexpected element is kept, and parsing goes on.
        r.error = "unexpected element " + name;
      }
    } else if (xml.isEndElement() && xml.qualifiedName() == QString("text:p")) {
      --depth;
    } else if (xml.isCharacters() && depth) {
      // ODF white space: each run of blanks, tabs and line ends in the text is one blank, and
      // none at the start of a paragraph; the writer's indentation falls away by this rule.
      for (const QChar c : xml.text()) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
          // In a fresh paragraph the text " a\n  b" gives "a b": the first blank is skipped while
          // the paragraph is empty, and "\n  " becomes one blank.
          if (r.paragraphs.last().isEmpty() || spaceBefore) continue;
          append(" ");
          spaceBefore = true;
        } else {
          append(QString(c));
          spaceBefore = false;
        }
      }
    }
  }
  // An XML error replaces any unexpected-element message.
  if (xml.hasError()) r.error = xml.errorString();
  return r;
}

// Points the temporary folder at a fresh folder for the test's lifetime.
class FreshTemp {
 public:
  // Members are built in declaration order before the body runs, so dir_ is made in the temporary
  // folder that was current, and only then does TMPDIR point at it.
  FreshTemp() : old_(qgetenv("TMPDIR")) { qputenv("TMPDIR", dir_.path().toLocal8Bit()); }
  ~FreshTemp() { qputenv("TMPDIR", old_); }
  QString path() const { return dir_.path(); }
  // Redirects TMPDIR without touching dir_, which is still removed when the object goes.
  void set(const QString& path) { qputenv("TMPDIR", path.toLocal8Bit()); }

 private:
  QByteArray old_;
  QTemporaryDir dir_;
};

}  // namespace

TEST(OdfDocument, WritesParagraphsAndFontsOfTheModel) {
  DocModel m(doc::TextFont());
  m.mark();
  m.newBlock();
  m.typeLine("Titel");
  m.setFont(doc::TitleFont());
  m.mark();
  m.newBlock();
  m.typeLine("Kopf");
  m.mark();
  m.setFont(doc::HeadingFont());
  m.newBlock();
  m.typeLine("a\tb\t\tc");
  m.typeLine("x   y    z");
  m.typeLine("   vorn");
  m.typeLine("eins\r\nzwei");
  m.typeLine(QString("st") + QChar(1) + "eu" + QChar(0xD800) + "er " + QString::fromUtf8("€ 😀"));
  m.setFont(doc::TextFont());
  m.newBlock();
  m.typeLine("Name");
  m.setFont(doc::NameFont());

  QTemporaryDir dir;
  const QString path = dir.filePath("t.odt");
  OdfDocument::Write(m, path);
  const ReadBack r = ReadOdt(path);
  ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();

  QStringList expected;
  // The model's text passed through XmlSafe, so characters the writer drops are dropped from the
  // expectation too.
  for (const auto& p : m.paragraphs()) expected.append(OdfDocument::XmlSafe(p.text));
  // This holds only when XmlSafe removes QChar(1) and the lone 0xD800 from the typed line and
  // keeps the euro sign and the emoji.
  EXPECT_TRUE(expected.contains(QString("steuer ") + QString::fromUtf8("€ 😀")));
  // Under ODF white-space folding, "x   y    z" reads back unchanged only if the writer sets its
  // extra blanks as text:s.
  EXPECT_EQ(r.paragraphs, expected) << r.raw.toStdString();

  ASSERT_EQ(r.spans.size(), m.paragraphs().size());
  for (qsizetype i = 0; i < r.spans.size(); ++i) {
    const DocFont& font = m.paragraphs().at(i).font;
    for (const Span& s : r.spans.at(i)) {
      const auto props = r.styles.value(s.style);
      // The font name is accepted from style:font-name, or from fo:font-family when that is
      // missing.
      EXPECT_EQ(props.value("style:font-name", props.value("fo:font-family")), "Times New Roman") << i;
      // A 12-point font must read back as "12pt".
      EXPECT_EQ(props.value("fo:font-size"), QString("%1pt").arg(font.points)) << i;
      if (font.bold) {
        EXPECT_EQ(props.value("fo:font-weight"), "bold") << i;
      } else {
        EXPECT_NE(props.value("fo:font-weight"), "bold") << i;
      }
    }
  }
  // expected equals r.paragraphs, so its indices select spans; a paragraph without a span would
  // pass the loop above unchecked.
  EXPECT_FALSE(r.spans.at(expected.indexOf("Titel")).isEmpty()) << "the title is set in a span";
  EXPECT_FALSE(r.spans.at(expected.indexOf("Kopf")).isEmpty()) << "the heading is set in a span";
}

TEST(OdfDocument, WinwordExportOpensTheDocument) {
  RecordingMessageService messages;
  RecordingLauncher launcher;
  // The ODF service is installed for this scope and removed on leaving it, even after a failed
  // ASSERT.
  struct Installed {
    OdfDocumentService service;
    Installed() { InstallDocumentService(&service); }
    ~Installed() { InstallDocumentService(nullptr); }
  } installed;
  L::CProject p;
  ldoc::SmallProject(p);
  FreshTemp temp;

  p.ExportNachWinword();
  // The export file lies in the redirected temporary folder, under "quandrel-" followed by the
  // user id.
  const QString file = QString("%1/quandrel-%2/Quandrel-Doku0.odt").arg(temp.path()).arg(getuid());
  ASSERT_EQ(launcher.calls.size(), 1);
  EXPECT_EQ(launcher.calls[0].file, file);
  EXPECT_TRUE(messages.entries().isEmpty());
  const ReadBack r = ReadOdt(file);
  ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
  EXPECT_TRUE(r.paragraphs.contains("Dokumentation des Datenbankprojektes Lager"));
  EXPECT_TRUE(r.paragraphs.contains("KUNDE :  AUFTRAG   =    1 :cm"));

  const RecordingMessageService::Entry warning{"warning", "Fehler", "Word may not be installed"};
  // With no association reported, the export shows one warning box.
  launcher.code = launch::kNoAssociation;
  p.ExportNachWinword();
  EXPECT_EQ(messages.entries(), QList<RecordingMessageService::Entry>{warning});

  // A temporary folder that is a plain file cannot be used: nothing opens.
  messages.clear();
  launcher.calls.clear();
  const QString plain = temp.path() + "/plain";
  QFile f(plain);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  temp.set(plain);
  p.ExportNachWinword();
  EXPECT_EQ(messages.entries(), QList<RecordingMessageService::Entry>{warning});
  EXPECT_TRUE(launcher.calls.isEmpty());
}
