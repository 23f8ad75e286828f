#pragma once
// The failure of a file operation. It carries the German text the user sees and travels up
// to the guard of the command that started the operation.
#include <QString>
#include <stdexcept>

class IOError : public std::runtime_error {
 public:
  explicit IOError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& text() const { return text_; }

  // Reading past the end of a file.
  static IOError PastEnd() { return IOError(QStringLiteral("Versuch hinter dem Dateiende zu lesen")); }
  // Any other failure with its error number.
  static IOError Code(int code) { return IOError(QStringLiteral("E/A-Fehler %1").arg(code)); }
  // A failure on a named file, with the system's reason, so the box tells what to mend.
  static IOError OnFile(int code, const QString& file, const QString& reason) {
    return Naming(QStringLiteral("E/A-Fehler %1\r\nDatei: %2\r\nGrund: %3").arg(code).arg(file, reason));
  }
  // A failure reading file, which the text alone does not name: with several files open the
  // user must see which one it was.
  static IOError InFile(const QString& text, const QString& file) {
    return Naming(text + QStringLiteral("\r\nDatei: ") + file);
  }
  // Whether the text says which file failed: it was made naming one (file itself, or one read
  // while file was read), or it holds file's name.
  bool namesFile(const QString& file) const { return namesFile_ || text_.contains(file); }

 private:
  static IOError Naming(const QString& text) {
    IOError e(text);
    e.namesFile_ = true;
    return e;
  }
  QString text_;
  bool namesFile_ = false;
};

// An object number or other int32 value that would leave its range.
class OverflowError : public std::runtime_error {
 public:
  OverflowError() : std::runtime_error("Integer-Überlauf") {}
  QString text() const { return QStringLiteral("Integer-Überlauf"); }
};
