#pragma once
// The word-processor document the project documentation is written into: blocks of lines and
// paragraph marks, each block set in one font. The program writes an OpenDocument text and
// opens it; headless runs have no document service.
#include <QString>
#include <memory>

struct DocFont {
  QString role = QStringLiteral("text");  // title, heading, text or name
  QString face = QStringLiteral("Times New Roman");
  int points = 11;
  bool bold = false;
  bool operator==(const DocFont&) const = default;
};

class WordDocument {
 public:
  virtual ~WordDocument() = default;
  // The range starts anew at the end of the document.
  virtual void newBlock() = 0;
  // The text, then a paragraph mark.
  virtual void typeLine(const QString& text) = 0;
  // One paragraph mark.
  virtual void mark() = 0;
  // The font of everything from the range's start on, and of what follows.
  virtual void setFont(const DocFont& font) = 0;
};

class ShownDocument : public WordDocument {
 public:
  // Writes the document and opens it; false when it cannot be opened, IOError naming the file
  // when it cannot be written.
  virtual bool show() = 0;
};

class DocumentService {
 public:
  virtual ~DocumentService() = default;
  // A new empty document, or none when documents cannot be made.
  virtual std::unique_ptr<ShownDocument> newDocument() = 0;
};

// The installed service (not owned); nullptr when none is installed.
void InstallDocumentService(DocumentService* service);
DocumentService* CurrentDocumentService();
