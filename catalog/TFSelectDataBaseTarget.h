#pragma once
#include <QString>

class QWidget;

// Shows the target-system chooser modally; the full name of the chosen definition file, or ""
// when the user cancelled.
QString ChooseDataBaseTarget(QWidget* parent);
