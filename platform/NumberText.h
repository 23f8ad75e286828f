#pragma once
// Conversions between texts and numbers, without regard to the locale.
#include <QString>
#include <cstdint>

bool TryStrToInt32(const QString& text, std::int32_t& value);
bool TryStrToInt32Strict(const QString& text, std::int32_t& value);
// As TryStrToInt32, but a whole number beyond the 32-bit range reads as the nearer end of it.
bool TryStrToInt32Clamped(const QString& text, std::int32_t& value);
bool TryStrToFloatDot(const QString& text, double& value);
QString CommaToPoint(const QString& text);
QString PadRight(const QString& text, int n);
// Up to 15 significant digits, "." as decimal point, no trailing zeros, "1E20" and "1E-5".
QString FloatToStrDot(double v);
