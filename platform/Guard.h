#pragma once
// Every command, button, timer and slot runs its work through Guarded, so that a failed file
// operation or an overflow ends in the standard error box and never crosses the event loop.
#include <functional>

// Returns false when the work ended with an exception (already shown).
bool Guarded(const std::function<void()>& work);

// Shows the standard error box for the exception being handled; use inside a catch block.
void ShowCurrentException();
