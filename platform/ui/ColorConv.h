#pragma once
// $00BBGGRR colour values and the system colours $FF0000nn to and from QColor.
#include <QColor>

#include "platform/Colors.h"

QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);
