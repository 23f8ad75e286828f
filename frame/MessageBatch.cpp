/*
 * Gathers boxes and message windows raised while a MessageBatch lives by putting a Collector in
 * place of the current message service, and sends each distinct one on to the service it replaced
 * when the batch ends. Questions and inputs go to that previous service at once. The constructor
 * installs the collector and the destructor puts the previous service back before showing what was
 * gathered, so anything raised while showing goes there and not into the collector. When batches
 * nest, the previous service is the outer collector, which gathers the inner batch's results in
 * turn.
 */
#include "frame/MessageBatch.h"

#include <QHash>
#include <QList>
#include <QString>

#include "platform/MessageService.h"

class MessageBatch::Collector final : public MessageService {
 public:
  explicit Collector(MessageService* previous) : previous_(previous) {}

  void box(Icon icon, const QString& caption, const QString& text) override {
    // Every icon other than Error is gathered as a warning.
    gather(icon == Icon::Error ? Kind::Error : Kind::Warning, caption, text);
  }
  void messageWindow(const QString& caption, const QString& text) override { gather(Kind::Window, caption, text); }
  bool askYesNo(const QString& caption, const QString& text, std::uint16_t helpContext) override {
    return previous_->askYesNo(caption, text, helpContext);
  }
  int askYesNoCancel(const QString& caption, const QString& text, std::uint16_t helpContext) override {
    return previous_->askYesNoCancel(caption, text, helpContext);
  }
  bool askOverwrite(const QString& caption, const QString& text) override {
    return previous_->askOverwrite(caption, text);
  }
  QString inputText(const QString& prompt, const QString& caption, const QString& def) override {
    return previous_->inputText(prompt, caption, def);
  }
  QString inputName(const QString& label, const QString& caption, const QString& def) override {
    return previous_->inputName(label, caption, def);
  }

  MessageService* previous() const { return previous_; }

  void showGathered() const {
    for (const Gathered& g : gathered_) {
      const QString text =
          g.count > 1 ? g.text + QStringLiteral("\r\n\r\n(%1-mal aufgetreten)").arg(g.count) : g.text;
      switch (g.kind) {
        case Kind::Error: previous_->box(Icon::Error, g.caption, text); break;
        case Kind::Warning: previous_->box(Icon::Warning, g.caption, text); break;
        case Kind::Window: previous_->messageWindow(g.caption, text); break;
      }
    }
  }

 private:
  enum class Kind { Error, Warning, Window };
  struct Gathered {
    Kind kind;
    QString caption;
    QString text;
    int count;
  };

  void gather(Kind kind, const QString& caption, const QString& text) {
    // The NUL separators keep caption "a" with text "bc" apart from caption "ab" with text "c".
    const QString key = QString::number(static_cast<int>(kind)) + QChar(0) + caption + QChar(0) + text;
    const auto it = index_.constFind(key);
    if (it != index_.constEnd()) {
      ++gathered_[*it].count;
      return;
    }
    // index_ holds the position in gathered_, so repeats count up on the first entry and the order
    // of first arrival is kept.
    index_.insert(key, gathered_.size());
    gathered_.append({kind, caption, text, 1});
  }

  MessageService* previous_;
  QList<Gathered> gathered_;
  QHash<QString, qsizetype> index_;
};

MessageBatch::MessageBatch() : collector_(std::make_unique<Collector>(CurrentMessageService())) {
  InstallMessageService(collector_.get());
}

MessageBatch::~MessageBatch() {
  // Reinstalled before showing, so the boxes shown here are not gathered again by this collector.
  InstallMessageService(collector_->previous());
  collector_->showGathered();
}
