#pragma once
// The five list dialogs of the logical model: tables, relations, domains, generators and
// sequences. Each is the shared list form with the behaviour of its kind.
#include "frame/ui/TFListForm.h"

namespace L {
class CModell;
class PaneCommands;
}  // namespace L

// What the logical kinds share: the model and the pane's insert commands, set by Execute.
using LogicalListKind = ModelListKind<L::CModell, L::PaneCommands>;

class TFL_DBS_Menue : public TFListForm {
  Q_OBJECT
 public:
  // Result -1, model and pane stored, the list filled; Execute then shows modally.
  void Prepare(L::CModell& model, L::PaneCommands* pane);
  void Execute(L::CModell& model, L::PaneCommands* pane);

 protected:
  TFL_DBS_Menue(std::unique_ptr<LogicalListKind> kind, const QString& newCaption, const QString& formCaption,
                QWidget* parent);
};

class TFL_DBS_Entity_Menue : public TFL_DBS_Menue {
  Q_OBJECT
 public:
  explicit TFL_DBS_Entity_Menue(QWidget* parent = nullptr);
};

class TFL_DBS_Relation_Menue : public TFL_DBS_Menue {
  Q_OBJECT
 public:
  explicit TFL_DBS_Relation_Menue(QWidget* parent = nullptr);
};

class TFL_DBS_Domain_Menue : public TFL_DBS_Menue {
  Q_OBJECT
 public:
  explicit TFL_DBS_Domain_Menue(QWidget* parent = nullptr);
};

class TFL_DBS_Generator_Menue : public TFL_DBS_Menue {
  Q_OBJECT
 public:
  explicit TFL_DBS_Generator_Menue(QWidget* parent = nullptr);
};

class TFL_DBS_Sequenz_Menue : public TFL_DBS_Menue {
  Q_OBJECT
 public:
  explicit TFL_DBS_Sequenz_Menue(QWidget* parent = nullptr);
};
