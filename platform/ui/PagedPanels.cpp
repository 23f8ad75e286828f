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
    : QWidget(parent), row_(new QHBoxLayout), notebook_(new QStackedWidget(this)) {
  notebook_->setObjectName(notebookName);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  row_->setSpacing(2);
  row_->addStretch(1);
  layout->addLayout(row_);
  layout->addWidget(notebook_, 1);
}

QWidget* PagedPanels::addPage(const QString& panelName, const QString& caption, const QString& pageName) {
  auto* panel = new PagePanel(caption, this);
  panel->setObjectName(panelName);
  const int index = count();
  row_->insertWidget(index, panel);
  panels_.append(panel);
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
  if (index < 0 || index >= count()) return;
  notebook_->setCurrentIndex(index);
  for (int i = 0; i < count(); ++i) panels_.at(i)->setPressed(i == index);
}
