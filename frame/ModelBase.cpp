/*
 * Keeps the head of a model record: a number drawn from the counter, the name, the date and the
 * comment, plus the index check that reports a wrong index.
 */
#include "frame/ModelBase.h"

#include <QDateTime>
#include <QTime>

#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "platform/Clock.h"

ModelBase::ModelBase(CCounter* counter)
    : Object_ID(counter->getNext()),
      Name(QStringLiteral("Modell")),
      Datum(ToOleDate(QDateTime(CurrentClock().now().date(), QTime(0, 0)))),
      Counter(counter) {}

void ModelBase::writeHead(BinWriter& file) const {
  WriteLStr(file, Name);
  // readHead must read in this same order: name, date, comment.
  file.writeDouble(Datum);
  WriteLStr(file, Kommentar);
}

void ModelBase::readHead(BinReader& file) {
  Name = ReadLStr(file);
  Datum = file.readDouble();
  Kommentar = ReadLStr(file);
}

bool ModelBase::checkIndex(std::int32_t index, std::int32_t count, const char* method) {
  // For example, index 5 with count 5 fails, and the box names the method and 5.
  if (index >= 0 && index < count) return true;
  ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Falscher Index in Modul Modell, Methode %1: ").arg(QLatin1String(method)) +
                                             QString::number(index));
  return false;
}
