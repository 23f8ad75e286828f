/*
 * Paragraph list behind WordDocument. The constructor opens the first paragraph, so paragraphs_ is
 * never empty and last() is always valid.
 */
#include "platform/DocModel.h"

DocModel::DocModel(const DocFont& font) : font_(font) { endParagraph(); }

void DocModel::typeLine(const QString& text) {
  qsizetype from = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c != u'\r' && c != u'\n') continue;
    // For example, "a\r\nb" closes "a" and "b", leaving an empty open paragraph.
    paragraphs_.last().text += QStringView(text).mid(from, i - from);
    endParagraph();
    if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
    from = i + 1;
  }
  paragraphs_.last().text += QStringView(text).mid(from);
  endParagraph();
}

void DocModel::setFont(const DocFont& font) {
  font_ = font;
  for (qsizetype i = rangeStart_; i < paragraphs_.size(); ++i) paragraphs_[i].font = font;
}
