/*
 * PagePanel is a framed label that signals left clicks and switches between a raised and a flat
 * look. PagedPanels keeps its panels in rows above a QStackedWidget, and panels and pages share
 * their indexes. Adding a page rebuilds the rows, and each panel's click chooses the page at the
 * index it had when added. setCurrentPage keeps the stack and the panels' looks in step.
 */
#include "platform/ui/PagedPanels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

PagePanel::PagePanel(const QString& caption, QWidget* parent) : QFrame(parent), label_(new QLabel(caption, this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 3, 6, 3);
  label_->setAlignment(Qt::AlignCenter);
  layout->addWidget(label_);
  setMinimumHeight(24);
  setCursor(Qt::PointingHandCursor);
  // Starts raised, so a new panel looks unchosen until setCurrentPage picks it.
  setPressed(false);
}

QString PagePanel::caption() const { return label_->text(); }

void PagePanel::setPressed(bool pressed) {
  pressed_ = pressed;
  if (pressed) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
  } else {
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setLineWidth(2);
  }
}

void PagePanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
  QFrame::mousePressEvent(event);
}

PagedPanels::PagedPanels(const QString& notebookName, QWidget* parent)
    : QWidget(parent), rows_(new QVBoxLayout), notebook_(new QStackedWidget(this)) {
  notebook_->setObjectName(notebookName);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  rows_->setSpacing(2);
  layout->addLayout(rows_);
  layout->addWidget(notebook_, 1);
}

void PagedPanels::setPanelsPerRow(int perRow) {
  // A negative count becomes 0, which puts all panels in one row.
  perRow_ = perRow < 0 ? 0 : perRow;
  placePanels();
}

// Every panel goes into its row again; each row keeps its panels at the left.
void PagedPanels::placePanels() {
  for (QHBoxLayout* row : rowLayouts_) {
    // Panels are taken out before the row layout is deleted, so the widgets themselves survive.
    for (PagePanel* panel : panels_) row->removeWidget(panel);
    rows_->removeItem(row);
    delete row;
  }
  rowLayouts_.clear();
  for (int i = 0; i < count(); ++i) {
    // Example with perRow_ 3 and 7 panels: rows start at 0, 3 and 6 and hold 3, 3 and 1 panels.
    // With 0, every panel goes into the first row.
    if (rowLayouts_.isEmpty() || (perRow_ > 0 && i % perRow_ == 0)) {
      auto* row = new QHBoxLayout;
      row->setSpacing(2);
      row->addStretch(1);
      rows_->addLayout(row);
      rowLayouts_.append(row);
    }
    QHBoxLayout* row = rowLayouts_.last();
    // Inserting before the last item keeps the stretch at the end, so the panels stay at the left.
    row->insertWidget(row->count() - 1, panels_.at(i));
  }
}

QWidget* PagedPanels::addPage(const QString& panelName, const QString& caption, const QString& pageName) {
  auto* panel = new PagePanel(caption, this);
  panel->setObjectName(panelName);
  // Taken before the append, so it equals the new page's index in the notebook.
  const int index = count();
  panels_.append(panel);
  placePanels();
  auto* page = new QWidget(notebook_);
  if (!pageName.isEmpty()) page->setObjectName(pageName);
  notebook_->addWidget(page);
  connect(panel, &PagePanel::clicked, this, [this, index] {
    setCurrentPage(index);
    emit panelClicked(index);
  });
  if (index == 0) setCurrentPage(0);
  return page;
}

QWidget* PagedPanels::page(int index) const { return notebook_->widget(index); }

int PagedPanels::currentPage() const { return notebook_->currentIndex(); }

void PagedPanels::setCurrentPage(int index) {
  // An index out of range is ignored, leaving page and looks as they were.
  if (index < 0 || index >= count()) return;
  notebook_->setCurrentIndex(index);
  for (int i = 0; i < count(); ++i) panels_.at(i)->setPressed(i == index);
}
