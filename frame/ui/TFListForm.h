#pragma once
// The list dialogs of both model sides: all objects of one kind by name, with Edit, New and
// Delete. Everything that differs between the kinds comes from a ListFormKind; the form owns the
// layout, the selection and the not-yet-painted rule of the double click.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <utility>

class QListWidget;
class QPushButton;
class QStatusBar;
class QLabel;

// What a kind shows beside its objects.
struct ListFormTexts {
  // The start of the delete question, and its caption.
  QString deleteQuestion;
  QString deleteCaption;
  bool editOnDoubleClick = true;
  // The widths of the status panels; none, no status bar.
  QList<int> statusWidths;
};

// The tables or entities, and the binary relations: alike on both model sides.
ListFormTexts EntityListTexts();
ListFormTexts RelationListTexts();

class ListFormKind {
 public:
  explicit ListFormKind(ListFormTexts texts) : texts_(std::move(texts)) {}
  virtual ~ListFormKind() = default;
  const ListFormTexts& texts() const { return texts_; }
  virtual int count() const = 0;
  virtual QString name(int index) const = 0;
  // Opens the property dialog of the object at index.
  virtual void edit(int index) = 0;
  // The New button; true when the form is to refill its list and select the last entry.
  virtual bool insertNew() = 0;
  // After the Yes: false when the object must stay (the kind has said why).
  virtual bool mayDelete(int /*index*/) { return true; }
  // Removes the object from its model.
  virtual void remove(int index) = 0;
  // One text per status panel for the object at index.
  virtual QStringList statusTexts(int /*index*/) const { return {}; }

 private:
  ListFormTexts texts_;
};

// The kinds of one model side keep that side's model and the pane's insert commands.
template <class Model, class Pane>
class ModelListKind : public ListFormKind {
 public:
  using ListFormKind::ListFormKind;
  Model* model = nullptr;
  Pane* pane = nullptr;
};

class TFListForm : public QDialog {
  Q_OBJECT
 public:
  // newCaption is the text of BnNew; formCaption the caption until the caller sets its title.
  TFListForm(std::unique_ptr<ListFormKind> kind, const QString& newCaption, const QString& formCaption,
             QWidget* parent = nullptr);
  ~TFListForm() override;

  ListFormKind& kind() const { return *kind_; }
  // Result -1, the list filled; Execute shows modally afterwards.
  void Prepare();
  void Execute();
  std::int32_t getResult() const { return result_; }
  bool notYetPainted() const { return notYetPainted_; }

  void FillList();
  void BnEditClick();
  void BnNewClick();
  void BnDeleteClick();
  void BnHilfeClick();
  void BnAbbruchClick() { reject(); }
  void ListClick();
  void ListDblClick();

 protected:
  // Prepare over a model side: the kind, a ModelListKind of that side, takes model and pane first.
  template <class Model, class Pane>
  void PrepareFor(Model& model, Pane* pane) {
    auto& k = static_cast<ModelListKind<Model, Pane>&>(*kind_);
    k.model = &model;
    k.pane = pane;
    Prepare();
  }

  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<ListFormKind> kind_;
  std::int32_t result_ = -1;
  bool notYetPainted_ = true;
  QListWidget* List;
  QPushButton* BnEdit;
  QPushButton* BnNew;
  QPushButton* BnDelete;
  QPushButton* BnHilfe;
  QPushButton* BnAbbruch;
  QStatusBar* StatusBar1 = nullptr;
  QList<QLabel*> panels_;
};
