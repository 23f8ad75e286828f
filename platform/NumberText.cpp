/*
 * Converts between text and numbers by hand, free of the locale. ScanNumber checks the shape and
 * keeps the integer digits, and ParseDouble checks that the value is finite. IntRead combines both
 * and takes the result from the digits, and the public readers pick strict, lenient or clamped
 * reading on top.
 */
#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/TextRules.h"

namespace {

struct Scanned {
  bool ok = false;
  bool negative = false;
  QString intDigits;  // digits before the point or exponent
  bool plainInteger = false;
};

// Optional sign, digits with optional point and fraction (one digit at least), optional exponent.
Scanned ScanNumber(const QString& s) {
  Scanned r;
  qsizetype i = 0;
  const qsizetype n = s.size();
  auto isDigit = [&](qsizetype k) { return k < n && s.at(k) >= u'0' && s.at(k) <= u'9'; };
  if (i < n && (s.at(i) == u'+' || s.at(i) == u'-')) {
    r.negative = s.at(i) == u'-';
    ++i;
  }
  qsizetype digits = 0;
  while (isDigit(i)) {
    r.intDigits.append(s.at(i));
    ++i;
    ++digits;
  }
  bool sawPoint = false, sawExp = false;
  if (i < n && s.at(i) == u'.') {
    sawPoint = true;
    ++i;
    while (isDigit(i)) {
      ++i;
      ++digits;
    }
  }
  // Without a digit, "." or "+" alone fail, while "1." and ".5" pass.
  if (digits == 0) return r;
  if (i < n && (s.at(i) == u'e' || s.at(i) == u'E')) {
    sawExp = true;
    ++i;
    if (i < n && (s.at(i) == u'+' || s.at(i) == u'-')) ++i;
    // An exponent needs a digit: "1e" and "1e+" fail, "1e5" passes.
    if (!isDigit(i)) return r;
    while (isDigit(i)) ++i;
  }
  if (i != n) return r;
  r.ok = true;
  r.plainInteger = !sawPoint && !sawExp;
  return r;
}

bool ParseDouble(const QString& s, double& out) {
  const QByteArray latin = s.toLatin1();
  const char* b = latin.constData();
  const char* e = b + latin.size();
  // from_chars accepts no leading plus, so it is skipped; overflowing values such as 1e400 fail
  // the finite check.
  if (b != e && *b == '+') ++b;
  const auto res = std::from_chars(b, e, out);
  return res.ec == std::errc() && res.ptr == e && std::isfinite(out);
}

bool IntRead(const QString& text, std::int32_t& value, bool strict) {
  const QString t = TrimControl(text);
  if (t.isEmpty()) return false;
  value = 0;
  const Scanned sc = ScanNumber(t);
  if (!sc.ok || (strict && !sc.plainInteger)) return false;
  double v;
  if (!ParseDouble(t, v)) return false;
  // The value must lie in (-2147483648, 2147483647]; a lenient read then keeps only the integer
  // digits, so "12.7" gives 12 and "-0.5" gives 0.
  if (!(v > -2147483648.0 && v <= 2147483647.0)) return false;
  std::int64_t lead = 0;
  for (QChar c : sc.intDigits) {
    lead = lead * 10 + (c.unicode() - u'0');
    if (lead > 2147483647) return false;
  }
  value = static_cast<std::int32_t>(sc.negative ? -lead : lead);
  return true;
}

}  // namespace

bool TryStrToInt32(const QString& text, std::int32_t& value) { return IntRead(text, value, false); }

bool TryStrToInt32Strict(const QString& text, std::int32_t& value) { return IntRead(text, value, true); }

bool TryStrToInt32Clamped(const QString& text, std::int32_t& value) {
  if (IntRead(text, value, false)) return true;
  const Scanned sc = ScanNumber(TrimControl(text));
  if (!sc.ok || !sc.plainInteger) return false;
  // A whole number out of range, such as "99999999999", or "-2147483648" which the lower bound
  // above rejects, reads as INT32_MAX or INT32_MIN; a fraction or exponent out of range still
  // fails.
  value = sc.negative ? INT32_MIN : INT32_MAX;
  return true;
}

bool TryStrToFloatDot(const QString& text, double& value) {
  QString t = TrimControl(text);
  if (t.isEmpty()) return false;
  // Commas become points first, so "1,5" reads as 1.5 and "1,000.5" fails with two points.
  t.replace(u',', u'.');
  value = 0;
  if (!ScanNumber(t).ok) return false;
  double v;
  if (!ParseDouble(t, v)) return false;
  value = v;
  return true;
}

QString CommaToPoint(const QString& text) {
  QString t = text;
  t.replace(u',', u'.');
  return t;
}

QString PadRight(const QString& text, int n) {
  // Longer texts come back unchanged, never cut.
  if (text.size() >= n) return text;
  return text + QString(n - text.size(), u' ');
}

QString FloatToStrDot(double v) {
  if (std::isnan(v)) return QStringLiteral("NAN");
  if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  // Negative zero also prints as "0".
  if (v == 0) return QStringLiteral("0");
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", v);  // d.dddddddddddddde±XX
  const QString s = QString::fromLatin1(buf);
  const bool negative = s.startsWith(u'-');
  const qsizetype ePos = s.indexOf(u'e');
  QString mant = s.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0));
  const int exp = s.mid(ePos + 1).toInt();
  QString digits = mant.remove(u'.');
  while (digits.size() > 1 && digits.endsWith(u'0')) digits.chop(1);
  QString out;
  // Exponents -4 to 14 print positionally: 1234.5 gives digits 12345 and exponent 3, so "1234.5",
  // and 0.0001 gives "0.0001", while 1e-5 and 1e20 give "1E-5" and "1E20".
  if (exp >= -5 + 1 && exp < 15) {
    if (exp >= 0) {
      if (digits.size() <= exp + 1)
        out = digits + QString(exp + 1 - digits.size(), u'0');
      else
        out = digits.left(exp + 1) + u'.' + digits.mid(exp + 1);
    } else {
      out = QStringLiteral("0.") + QString(-exp - 1, u'0') + digits;
    }
  } else {
    out = digits.left(1);
    if (digits.size() > 1) out += u'.' + digits.mid(1);
    out += u'E' + QString::number(exp);
  }
  return negative ? u'-' + out : out;
}
