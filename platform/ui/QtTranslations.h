#pragma once
// Qt's own dialogs and standard buttons (file, colour and font dialogs, "Abbrechen") speak German
// through Qt's shipped translations. Used by the program's and the widget tests' start.
class QCoreApplication;

// Installs the German catalogue of Qt's base module on app; false when it is not installed.
bool InstallQtTranslations(QCoreApplication& app);
