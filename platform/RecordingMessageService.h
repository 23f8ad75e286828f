#pragma once
// A message service that records every call and answers from a script; for tests and for
// headless runs that need to know what would have been shown.
#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <ostream>

#include "platform/MessageService.h"

class RecordingMessageService final : public MessageService {
 public:
  struct Entry {
    QString kind;  // "error", "warning", "window", "yesno", "yesnocancel", "input", "name"
    QString caption;
    QString text;
    bool operator==(const Entry&) const = default;
    // A failed comparison in a test names the box that came, not its bytes.
    friend void PrintTo(const Entry& e, std::ostream* os) {
      *os << '{' << e.kind.toStdString() << ", \"" << e.caption.toStdString() << "\", \""
          << e.text.toStdString() << "\"}";
    }
  };

  RecordingMessageService();   // installs itself
  ~RecordingMessageService();  // and returns to the one that was installed before

  void box(Icon icon, const QString& caption, const QString& text) override;
  void messageWindow(const QString& caption, const QString& text) override;
  bool askYesNo(const QString& caption, const QString& text, std::uint16_t helpContext) override;
  int askYesNoCancel(const QString& caption, const QString& text, std::uint16_t helpContext) override;
  QString inputText(const QString& prompt, const QString& caption, const QString& def) override;
  QString inputName(const QString& label, const QString& caption, const QString& def) override;

  // Scripted answers, used in order; when none is left: no, cancel, "".
  void answerYesNo(bool yes) { yesNo_.push_back(yes); }
  void answerYesNoCancel(int code) { yesNoCancel_.push_back(code); }
  void answerText(const QString& text) { texts_.push_back(text); }

  // Called with each entry as it is recorded, while the box or question would be open.
  std::function<void(const Entry&)> onEntry;

  const QList<Entry>& entries() const { return entries_; }
  QStringList texts() const;  // the texts of all entries, in order
  // The text each input question proposed, in order; the last is there while onEntry runs.
  const QStringList& proposals() const { return proposals_; }
  void clear() {
    entries_.clear();
    proposals_.clear();
  }

 private:
  void record(const QString& kind, const QString& caption, const QString& text);

  MessageService* previous_;
  QList<Entry> entries_;
  QStringList proposals_;
  std::deque<bool> yesNo_;
  std::deque<int> yesNoCancel_;
  std::deque<QString> texts_;
};
