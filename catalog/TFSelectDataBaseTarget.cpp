/*
 * Returns an empty name for every parent, the same result a cancelled choice gives.
 */
#include "catalog/TFSelectDataBaseTarget.h"

QString ChooseDataBaseTarget(QWidget*) { return QString(); }
