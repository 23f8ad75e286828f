/*
 * Supplies the current time through a replaceable clock and converts between QDateTime and day
 * counts from 1899-12-30.
 */
#include "platform/Clock.h"

#include <cmath>

namespace {

class SystemClock final : public Clock {
 public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
};

SystemClock g_system;
Clock* g_clock = nullptr;

const QDate kOleEpoch(1899, 12, 30);

}  // namespace

void InstallClock(Clock* clock) { g_clock = clock; }
// Falls back to the system clock whenever none is installed.
const Clock& CurrentClock() { return g_clock ? *g_clock : g_system; }

// Whole days plus milliseconds over one day: 1900-01-01 12:00 gives 2 + 0.5 = 2.5, and 1899-12-29
// 06:00 gives -1 + 0.25 = -0.75.
double ToOleDate(const QDateTime& t) {
  const double days = static_cast<double>(kOleEpoch.daysTo(t.date()));
  const double frac = t.time().msecsSinceStartOfDay() / 86400000.0;
  return days + frac;
}

QDateTime FromOleDate(double d) {
  // Non-finite or out-of-range values give the epoch at midnight. floor splits -0.75 into day -1
  // and fraction 0.25.
  if (!std::isfinite(d) || std::fabs(d) > 3.0e6) return QDateTime(kOleEpoch, QTime(0, 0));
  const double whole = std::floor(d);
  const double frac = d - whole;
  const QDate date = kOleEpoch.addDays(static_cast<qint64>(whole));
  const int ms = static_cast<int>(std::llround(frac * 86400000.0));
  return QDateTime(date, QTime(0, 0)).addMSecs(ms);
}

QString FormatDateTime(const QDateTime& t) { return t.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")); }
