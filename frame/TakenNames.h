#pragma once
// Names of one kind that a model has, compared without regard to the case of ASCII letters, and
// the numbering that makes a wanted name free: "_2", "_3", ... after it.
#include <QHash>
#include <QLatin1String>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>

class TakenNames {
 public:
  bool has(const QString& name) const;
  void add(const QString& name);
  void reserve(qsizetype size) { Names.reserve(size); }
  // The key a name is compared by.
  static QString folded(const QString& name);
  // The wanted name when nobody has it, else stem(n) + separator + n for the first free n
  // from 2 on; taken from then on.
  QString take(const QString& wanted, const std::function<QString(std::int32_t)>& stem, QLatin1String separator);
  // take with "_" + n put after the wanted name, its last characters cut to make room within
  // maxLength (NumberStem).
  QString takeNumbered(const QString& wanted, std::int32_t maxLength);

 private:
  QSet<QString> Names;                // folded
  QHash<QString, std::int32_t> Next;  // per folded stem: the numbers below are taken
};
