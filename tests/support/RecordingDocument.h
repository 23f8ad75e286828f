#pragma once
// A document that records its operations as "block", "line <text>", "mark", "font <role>" and
// "show", and a service that hands out such documents, writing into its own log; the service
// installs itself for its lifetime.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/Document.h"

class RecordingDocument final : public ShownDocument {
 public:
  RecordingDocument() : out_(&log) {}
  RecordingDocument(QStringList* out, bool showAnswer) : showAnswer(showAnswer), out_(out) {}
  void newBlock() override { out_->append(QStringLiteral("block")); }
  void typeLine(const QString& text) override { out_->append(QStringLiteral("line ") + text); }
  void mark() override { out_->append(QStringLiteral("mark")); }
  void setFont(const DocFont& font) override { out_->append(QStringLiteral("font ") + font.role); }
  bool show() override {
    out_->append(QStringLiteral("show"));
    return showAnswer;
  }
  QStringList log;
  bool showAnswer = true;

 private:
  QStringList* out_;
};

class RecordingDocumentService final : public DocumentService {
 public:
  RecordingDocumentService() { InstallDocumentService(this); }
  ~RecordingDocumentService() override { InstallDocumentService(nullptr); }
  std::unique_ptr<ShownDocument> newDocument() override {
    if (!makes) return nullptr;
    ++made;
    return std::make_unique<RecordingDocument>(&log, showAnswer);
  }
  QStringList log;
  bool makes = true;       // false: no document can be made
  bool showAnswer = true;  // what show() answers
  int made = 0;
};
