#pragma once
// "Now" for everything that stamps or compares dates, so tests can fix it.
#include <QDateTime>

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime now() const = 0;
};

// The installed clock (not owned); nullptr returns to the system clock.
void InstallClock(Clock* clock);
const Clock& CurrentClock();

class FixedClock final : public Clock {
 public:
  explicit FixedClock(QDateTime t) : t_(std::move(t)) {}
  QDateTime now() const override { return t_; }
  void set(QDateTime t) { t_ = std::move(t); }

 private:
  QDateTime t_;
};

// Days since 1899-12-30 with the time of day as fraction, as model files keep dates.
double ToOleDate(const QDateTime& t);
QDateTime FromOleDate(double d);
// German short date and long time: "dd.MM.yyyy hh:mm:ss".
QString FormatDateTime(const QDateTime& t);
