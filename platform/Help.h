#pragma once
#include <cstdint>

// Help buttons and help contexts land here. No help file ships, so, as the original platform
// does without one, the call does nothing.
void ShowHelpContext(std::uint16_t context);
