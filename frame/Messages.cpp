/*
 * Reports and questions for the whole program, each handed to whatever message service is current
 * at the moment of the call, so a MessageBatch in place gathers the boxes and message windows
 * raised meanwhile.
 */
#include "frame/Messages.h"

#include "platform/MessageService.h"

void ShowErrorBox(const QString& caption, const QString& text) {
  CurrentMessageService()->box(MessageService::Icon::Error, caption, text);
}

void ShowWarningBox(const QString& caption, const QString& text) {
  CurrentMessageService()->box(MessageService::Icon::Warning, caption, text);
}

void ShowMessageText(bool useBox, const QString& caption, const QString& text) {
  // The box case goes through ShowWarningBox, so it is gathered like any other warning.
  if (useBox)
    ShowWarningBox(caption, text);
  else
    CurrentMessageService()->messageWindow(caption, text);
}

bool AskYesNo(const QString& caption, const QString& text, std::uint16_t helpContext) {
  return CurrentMessageService()->askYesNo(caption, text, helpContext);
}

int AskYesNoCancel(const QString& caption, const QString& text, std::uint16_t helpContext) {
  return CurrentMessageService()->askYesNoCancel(caption, text, helpContext);
}

bool AskOverwrite(const QString& caption, const QString& fileName) {
  // With no "/" lastIndexOf gives -1 and the whole name stays; "/home/a/x.mod" gives "x.mod".
  const QString name = fileName.mid(fileName.lastIndexOf(u'/') + 1);
  return CurrentMessageService()->askOverwrite(
      caption, QStringLiteral("Die Datei %1 existiert bereits.\nSoll sie überschrieben werden?").arg(name));
}

QString InputText(const QString& prompt, const QString& caption, const QString& def) {
  return CurrentMessageService()->inputText(prompt, caption, def);
}

QString InputName(const QString& label, const QString& caption, const QString& def) {
  return CurrentMessageService()->inputName(label, caption, def);
}
