#pragma once
// The logical diagram pane for tests: records every callback as a line, objects by kind and name
// ("add 1 T", "rename 4 G_ALT G_NEU", "delete 2 R", "repaint", "layout requested", "moving on").
#include <QStringList>

#include "logical/model/L_CObject.h"
#include "logical/model/L_EntityInterface.h"

class RecordingPane final : public L::EntityInterface {
 public:
  QStringList calls;
  void Int_AddCObject(L::CObject* o) override { calls << QStringLiteral("add %1 %2").arg(o->getTyp()).arg(o->getName()); }
  void Int_RenameCObject(L::CObject* o, const QString& oldName, const QString& newName) override {
    calls << QStringLiteral("rename %1 %2 %3").arg(o->getTyp()).arg(oldName, newName);
  }
  void Int_DeleteCObject(L::CObject* o) override {
    calls << QStringLiteral("delete %1 %2").arg(o->getTyp()).arg(o->getName());
  }
  void RepaintDiagram() override { calls << QStringLiteral("repaint"); }
  void requestLayout() override { calls << QStringLiteral("layout requested"); }
  void setMoving(bool moving) override { calls << (moving ? QStringLiteral("moving on") : QStringLiteral("moving off")); }
};
