#pragma once
// The message helpers every part of the program reports through.
#include <QString>
#include <cstdint>

void ShowErrorBox(const QString& caption, const QString& text);
void ShowWarningBox(const QString& caption, const QString& text);
// useBox true: a warning box; false: a non-modal message window in front of the main window.
void ShowMessageText(bool useBox, const QString& caption, const QString& text);
bool AskYesNo(const QString& caption, const QString& text, std::uint16_t helpContext = 0);
// 6 yes, 7 no, 2 cancel.
int AskYesNoCancel(const QString& caption, const QString& text, std::uint16_t helpContext = 0);
// Whether an existing file may be replaced, asked as the save dialog asks it (its caption, the
// file's name without its folder); true replaces.
bool AskOverwrite(const QString& caption, const QString& fileName);
QString InputText(const QString& prompt, const QString& caption, const QString& def);
QString InputName(const QString& label, const QString& caption, const QString& def);
