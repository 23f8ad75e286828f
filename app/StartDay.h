#pragma once
// The start window appears at most once per day of the month.

// True when today's day of the month differs from the one stored in "Start_Tag".
bool StartWindowDue();
// Stores today's day of the month in "Start_Tag".
void RememberStartWindowShown();
