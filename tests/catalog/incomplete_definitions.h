#pragma once
// Definition files that read without an error but cannot hold a model, as a user comes by them:
// the definition editor's save before any type is added, an empty file, and a good file cut
// before its type list. For ui tests: the first is written by the editor itself.
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QString>

#include "catalog/BuiltInDefinitions.h"
#include "catalog/DefText.h"
#include "catalog/ui/TFL_CreateDatatypes.h"
#include "frame/Records.h"
#include "platform/RecordingMessageService.h"

// A definition no model can be made on, and the boxes that say so.
struct UnusableDefinition {
  const char* what;
  QString path;
  // The reader's own boxes, then the refusal that names the file.
  QList<RecordingMessageService::Entry> boxes;
};

// Writes the files into the definition folder.
inline QList<UnusableDefinition> WriteIncompleteDefinitions() {
  const auto refusal = [](const QString& path) {
    return RecordingMessageService::Entry{"error", "Quandrel",
                                          "Die Datenbank-Definition ist unvollständig\r\nDatei: " + path};
  };
  const auto write = [](const QString& name, const QByteArray& bytes) {
    QFile f(DefDir + name);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return DefDir + name;
  };

  TFL_CreateDatatypes editor;
  editor.Prepare();
  editor.findChild<QLineEdit*>("EFileName")->setText("ohnetypen");
  editor.BnOkClick();
  const QString editorSave = DefDir + "ohnetypen.def";

  const QString empty = write("leer.def", QByteArray());
  // Lines 1 to 21: the file ends where the type count would follow.
  const QString cut =
      write("gekuerzt.def", catalog::JoinDefLines(catalog::BuiltInDefinitions().first().lines.mid(0, 21)));

  return {
      {"the editor's save without types", editorSave, {refusal(editorSave)}},
      {"an empty file", empty, {{"warning", "Fehler", "Fehlerhafter Wert im Eintrag Sequenz"}, refusal(empty)}},
      {"a good file cut before its type list", cut, {refusal(cut)}},
  };
}
