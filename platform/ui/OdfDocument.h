#pragma once
// The program's document: paragraphs collected in a DocModel, written on show() as an
// OpenDocument text into the user's temporary folder and opened with the desktop's
// application for it. A file that cannot be written raises IOError from show().
#include <QString>
#include <memory>

#include "platform/DocModel.h"
#include "platform/Document.h"

class OdfDocument final : public ShownDocument {
 public:
  void newBlock() override { model_.newBlock(); }
  void typeLine(const QString& text) override { model_.typeLine(text); }
  void mark() override { model_.mark(); }
  void setFont(const DocFont& font) override { model_.setFont(font); }
  bool show() override;

  const DocModel& model() const { return model_; }

  // Renders each paragraph once, without the characters XML cannot carry; IOError when the
  // file cannot be written. Needs a QGuiApplication.
  static void Write(const DocModel& model, const QString& path);
  // The text without control characters other than tab, lone surrogates and the two
  // non-characters U+FFFE and U+FFFF.
  static QString XmlSafe(const QString& text);

 private:
  DocModel model_;
};

class OdfDocumentService final : public DocumentService {
 public:
  std::unique_ptr<ShownDocument> newDocument() override { return std::make_unique<OdfDocument>(); }
};
