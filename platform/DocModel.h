#pragma once
// A document held as paragraphs, each with its text and one font, so that a writer renders it
// in one pass. The last paragraph is open: typed text goes there. The range of the current
// block runs from the paragraph that was open at its start to the end.
#include <QList>
#include <QString>

#include "platform/Document.h"

class DocModel final : public WordDocument {
 public:
  struct Paragraph {
    QString text;
    DocFont font;
    bool operator==(const Paragraph&) const = default;
  };

  // One open paragraph in that font.
  explicit DocModel(const DocFont& font = DocFont());

  void newBlock() override { rangeStart_ = paragraphs_.size() - 1; }
  // Each CR LF, CR or LF inside the text ends a paragraph as well.
  void typeLine(const QString& text) override;
  void mark() override { endParagraph(); }
  void setFont(const DocFont& font) override;

  // The open paragraph included.
  const QList<Paragraph>& paragraphs() const { return paragraphs_; }

 private:
  void endParagraph() { paragraphs_.append({QString(), font_}); }
  QList<Paragraph> paragraphs_;
  DocFont font_;
  qsizetype rangeStart_ = 0;
};
