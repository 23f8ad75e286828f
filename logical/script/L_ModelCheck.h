#pragma once
// The model check: names the database needs once, primary-key names, short names, the limits
// of sequences and the lengths of the names the script writes. It stops at the first finding, shows it and changes
// nothing.
#include <QString>

namespace L {

// One named object of the duplicate test: the name that must be unique and what it belongs to.
struct TCheckString {
  QString Name;
  QString Typ;
};

}  // namespace L
