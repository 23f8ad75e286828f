/*
 * Implements the shared list dialog. The constructor lays out a QListWidget beside five buttons
 * and, when the kind supplies status widths, a status bar with one label per width. FillList
 * reloads the names from the ListFormKind, selects the first entry and refreshes the panels
 * through ListClick. Edit, New and Delete forward to the kind and then rebuild or trim the list.
 * The list's signals reach ListClick and ListDblClick through Guarded, and the double click is
 * ignored until paintEvent has cleared notYetPainted_.
 */
#include "frame/ui/TFListForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "platform/Help.h"
#include "platform/ui/DialogParts.h"

// Entity lists use the shared delete texts, do not edit on double click and get no status bar.
ListFormTexts EntityListTexts() {
  return {kEntityDeleteQuestion, kEntityDeleteCaption, false, {}};
}

// Relation lists edit on double click and get two status panels, at least 210 and 50 pixels wide.
ListFormTexts RelationListTexts() {
  return {QStringLiteral("Wollen Sie wirklich die Beziehung"), QStringLiteral("Relation löschen"), true, {210, 50}};
}

TFListForm::TFListForm(std::unique_ptr<ListFormKind> kind, const QString& newCaption, const QString& formCaption,
                       QWidget* parent)
    : QDialog(parent), kind_(std::move(kind)) {
  setWindowTitle(formCaption);
  List = Named<QListWidget>(this, "List");
  BnEdit = NamedButton(this, "BnEdit", QStringLiteral("&Bearbeiten"));
  BnEdit->setDefault(true);
  BnNew = NamedButton(this, "BnNew", newCaption);
  BnDelete = NamedButton(this, "BnDelete", QStringLiteral("&Löschen"));
  BnHilfe = NamedButton(this, "BnHilfe", QStringLiteral("&Hilfe"));
  BnAbbruch = NamedButton(this, "BnAbbruch", QStringLiteral("Ende"));
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {BnEdit, BnNew, BnDelete, BnHilfe, BnAbbruch}) buttons->addWidget(b);
  buttons->addStretch(1);
  auto* row = new QHBoxLayout;
  row->addWidget(List, 1);
  row->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row, 1);
  const QList<int> widths = kind_->texts().statusWidths;
  if (!widths.isEmpty()) {
    StatusBar1 = Named<QStatusBar>(this, "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    for (int w : widths) {
      auto* panel = new QLabel(StatusBar1);
      panel->setMinimumWidth(w);
      StatusBar1->addWidget(panel);
      panels_.append(panel);
    }
    layout->addWidget(StatusBar1);
  }
  OnClick(BnEdit, this, &TFListForm::BnEditClick);
  OnClick(BnNew, this, &TFListForm::BnNewClick);
  OnClick(BnDelete, this, &TFListForm::BnDeleteClick);
  OnClick(BnHilfe, this, &TFListForm::BnHilfeClick);
  OnClick(BnAbbruch, this, &TFListForm::BnAbbruchClick);
  connect(List, &QListWidget::currentRowChanged, this, [this] { Guarded([this] { ListClick(); }); });
  connect(List, &QListWidget::itemDoubleClicked, this, [this] { Guarded([this] { ListDblClick(); }); });
  resize(456, 257);
}

TFListForm::~TFListForm() = default;

void TFListForm::Prepare() {
  // Reset on every Prepare; nothing else in this file writes result_.
  result_ = -1;
  FillList();
}

void TFListForm::Execute() {
  Prepare();
  exec();
}

void TFListForm::FillList() {
  List->clear();
  const int n = kind_->count();
  QStringList names;
  names.reserve(n);
  for (int i = 0; i < n; ++i) names << kind_->name(i);
  List->addItems(names);
  // Selects row 0 when there is any entry and none otherwise. The direct ListClick makes the
  // panels match the new selection even when the row number itself did not change.
  List->setCurrentRow(n > 0 ? 0 : -1);
  ListClick();
}

void TFListForm::BnEditClick() {
  const int index = List->currentRow();
  if (index < 0) return;
  kind_->edit(index);
  // The list is rebuilt because the edit may have renamed the object. The old row is restored only
  // if it still exists; otherwise FillList's selection of row 0 stays.
  FillList();
  if (index < List->count()) List->setCurrentRow(index);
}

void TFListForm::BnNewClick() {
  if (!kind_->insertNew()) return;
  FillList();
  // The new object is taken to be the last one, so it becomes the current row.
  List->setCurrentRow(List->count() - 1);
}

void TFListForm::BnDeleteClick() {
  const int index = List->currentRow();
  if (index < 0) return;
  const ListFormTexts& texts = kind_->texts();
  // The user is asked first, then the kind may still veto. The list item goes before the model
  // object so that both use the same index.
  if (!AskYesNo(texts.deleteCaption, DeleteQuestionText(texts.deleteQuestion, kind_->name(index)))) return;
  if (!kind_->mayDelete(index)) return;
  delete List->takeItem(index);
  // Nothing stays selected: a second Delete must not reach the neighbour that moved up.
  List->setCurrentRow(-1);
  kind_->remove(index);
}

void TFListForm::BnHilfeClick() { ShowHelpContext(0); }

void TFListForm::ListClick() {
  // A kind without status widths has no panels, so there is nothing to refresh.
  if (panels_.isEmpty()) return;
  const int index = List->currentRow();
  const QStringList texts = index >= 0 ? kind_->statusTexts(index) : QStringList();
  // value(i) yields an empty string past the end of texts. So a kind returning one text for two
  // panels blanks the second panel, and no selection blanks both.
  for (int i = 0; i < panels_.size(); ++i) panels_[i]->setText(texts.value(i));
}

void TFListForm::ListDblClick() {
  // Double clicks are dropped for kinds without editOnDoubleClick, and also before the first
  // paint.
  if (!kind_->texts().editOnDoubleClick || notYetPainted_) return;
  BnEditClick();
}

void TFListForm::paintEvent(QPaintEvent* event) {
  notYetPainted_ = false;
  QDialog::paintEvent(event);
}
