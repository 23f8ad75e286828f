/*
 * Implements the recording service. Each call appends an entry through record, and questions and
 * inputs then take the next scripted answer from their queue or fall back to no, cancel or empty
 * text. Construction and destruction swap it in and out of the global service slot.
 */
#include "platform/RecordingMessageService.h"

#include <QStringList>

RecordingMessageService::RecordingMessageService() : previous_(CurrentMessageService()) {
  InstallMessageService(this);
}

RecordingMessageService::~RecordingMessageService() {
  // Restores the previous service only while this one is still installed, so a service installed
  // later is not replaced.
  if (CurrentMessageService() == this) InstallMessageService(previous_);
}

void RecordingMessageService::record(const QString& kind, const QString& caption, const QString& text) {
  entries_.append({kind, caption, text});
  if (onEntry) onEntry(entries_.last());
}

void RecordingMessageService::box(Icon icon, const QString& caption, const QString& text) {
  record(icon == Icon::Error ? QStringLiteral("error") : QStringLiteral("warning"), caption, text);
}

void RecordingMessageService::messageWindow(const QString& caption, const QString& text) {
  record(QStringLiteral("window"), caption, text);
}

bool RecordingMessageService::askYesNo(const QString& caption, const QString& text, std::uint16_t) {
  record(QStringLiteral("yesno"), caption, text);
  if (yesNo_.empty()) return false;
  const bool answer = yesNo_.front();
  yesNo_.pop_front();
  return answer;
}

int RecordingMessageService::askYesNoCancel(const QString& caption, const QString& text, std::uint16_t) {
  record(QStringLiteral("yesnocancel"), caption, text);
  if (yesNoCancel_.empty()) return kIdCancel;
  const int answer = yesNoCancel_.front();
  yesNoCancel_.pop_front();
  return answer;
}

QString RecordingMessageService::inputText(const QString& prompt, const QString& caption, const QString& def) {
  // The proposal is stored before record, so onEntry already sees it in proposals().
  proposals_.append(def);
  record(QStringLiteral("input"), caption, prompt);
  if (texts_.empty()) return {};
  QString answer = texts_.front();
  texts_.pop_front();
  return answer;
}

QString RecordingMessageService::inputName(const QString& label, const QString& caption, const QString& def) {
  proposals_.append(def);
  record(QStringLiteral("name"), caption, label);
  // Name and text inputs share one answer queue, used in call order.
  if (texts_.empty()) return {};
  QString answer = texts_.front();
  texts_.pop_front();
  return answer;
}

QStringList RecordingMessageService::texts() const {
  QStringList out;
  // For input and name entries the text is the prompt or label, not the answer.
  for (const Entry& e : entries_) out << e.text;
  return out;
}
