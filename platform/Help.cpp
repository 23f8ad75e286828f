/*
 * Accepts any help context number and returns at once, showing nothing.
 */
#include "platform/Help.h"

void ShowHelpContext(std::uint16_t) {}
