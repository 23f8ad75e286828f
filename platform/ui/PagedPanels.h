#pragma once
// The page chooser of the dialogs with several pages: rows of panels over a notebook. The
// chosen panel is drawn flat with a single border, as if pressed in; every other one raised.
// The first page is chosen when the first page is added.
#include <QFrame>
#include <QList>

class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QStackedWidget;

// One panel of the row; a click on it chooses its page.
class PagePanel : public QFrame {
  Q_OBJECT
 public:
  PagePanel(const QString& caption, QWidget* parent = nullptr);
  QString caption() const;
  void setPressed(bool pressed);
  bool isPressed() const { return pressed_; }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QLabel* label_;
  bool pressed_ = false;
};

class PagedPanels : public QWidget {
  Q_OBJECT
 public:
  // The notebook gets the object name given (the dialogs call it "MainTab" or "Notebook1").
  explicit PagedPanels(const QString& notebookName, QWidget* parent = nullptr);

  // A new page and its panel; returns the page to fill.
  QWidget* addPage(const QString& panelName, const QString& caption, const QString& pageName = QString());
  int count() const { return static_cast<int>(panels_.size()); }
  PagePanel* panel(int index) const { return panels_.value(index); }
  QWidget* page(int index) const;
  QStackedWidget* notebook() const { return notebook_; }

  // At most this many panels stand in one row, the rest in further rows below; 0 puts all in one row.
  void setPanelsPerRow(int perRow);
  int panelsPerRow() const { return perRow_; }

  int currentPage() const;
  // Shows the page and gives the panels their looks, as a click on the panel does.
  void setCurrentPage(int index);

 signals:
  // After a panel click has chosen its page.
  void panelClicked(int index);

 private:
  void placePanels();

  QVBoxLayout* rows_;
  QList<QHBoxLayout*> rowLayouts_;
  QStackedWidget* notebook_;
  QList<PagePanel*> panels_;
  int perRow_ = 0;
};
