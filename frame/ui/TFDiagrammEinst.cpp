/*
 * Builds and runs the diagram-settings dialog: a colour group with a picker button and a sample, a
 * size group with two spin edits, and Ok and Abbruch. Prepare loads a colour and two sizes into
 * the widgets, and Execute calls it and then shows the dialog modally. The colour lives in color_
 * and is repainted onto the sample by PaintFarbe whenever it changes. The sizes live only in the
 * spin edits, so getWidth and getHeight read them back from there.
 */
#include "frame/ui/TFDiagrammEinst.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Guard.h"
#include "platform/ui/ChoiceDialogs.h"
#include "platform/ui/FormLook.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/DialogParts.h"

// chooseColor starts as ChooseColor and is called only from BnGrundfarbeClick, so it can be
// swapped out any time before that click.
TFDiagrammEinst::TFDiagrammEinst(QWidget* parent) : QDialog(parent), chooseColor(ChooseColor) {
  setObjectName(QStringLiteral("FDiagrammEinst"));
  setWindowTitle(QStringLiteral("Diagramm-Eigenschaften"));

  auto* colors = new QGroupBox(QStringLiteral("Farben"), this);
  auto* colorLayout = new QVBoxLayout(colors);
  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(new QLabel(QStringLiteral("Hintergrundfarbe"), colors));
  BnGrundfarbe = new QToolButton(colors);
  BnGrundfarbe->setObjectName(QStringLiteral("BnGrundfarbe"));
  BnGrundfarbe->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
  colorRow->addWidget(BnGrundfarbe);
  colorRow->addStretch(1);
  colorLayout->addLayout(colorRow);
  PaintBoxHintergrundfarbe = new ColorSample(colors);
  PaintBoxHintergrundfarbe->setObjectName(QStringLiteral("PaintBoxHintergrundfarbe"));
  PaintBoxHintergrundfarbe->setFixedHeight(60);
  colorLayout->addWidget(PaintBoxHintergrundfarbe);

  auto* sizes = new QGroupBox(QStringLiteral("Abmessungen"), this);
  auto* sizeLayout = new QFormLayout(sizes);
  spedWidth = new SpinEdit(sizes);
  spedWidth->setObjectName(QStringLiteral("spedWidth"));
  // Only the lower bounds are fixed here; Prepare sets the common upper bound of 5000 before it
  // loads any values.
  spedWidth->setMinValue(3000);
  spedHeight = new SpinEdit(sizes);
  spedHeight->setObjectName(QStringLiteral("spedHeight"));
  spedHeight->setMinValue(2000);
  sizeLayout->addRow(QStringLiteral("Breite"), spedWidth);
  sizeLayout->addRow(QStringLiteral("Höhe"), spedHeight);

  BnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  BnEsc = NamedButton(this, "BnEsc", QStringLiteral("&Abbruch"));
  QHBoxLayout* buttons = ButtonRow({BnOk, BnEsc});

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(colors);
  layout->addWidget(sizes);
  layout->addStretch(1);
  layout->addLayout(buttons);
  setFixedSize(319, 345);

  OnClick(BnOk, this, &TFDiagrammEinst::BnOkClick);
  OnClick(BnEsc, this, &TFDiagrammEinst::BnESCClick);
  OnClick(BnGrundfarbe, this, &TFDiagrammEinst::BnGrundfarbeClick);
}

// Each upper bound is set before its value, so the value is loaded against the spin edit's final
// range, 3000 to 5000 for the width.
void TFDiagrammEinst::Prepare(TColor color, int width, int height) {
  color_ = color;
  PaintFarbe();
  spedWidth->setMaxValue(5000);
  spedHeight->setMaxValue(5000);
  spedWidth->setValue(width);
  spedHeight->setValue(height);
}

void TFDiagrammEinst::Execute(TColor color, int width, int height) {
  Prepare(color, width, height);
  exec();
}

int TFDiagrammEinst::getWidth() const { return spedWidth->Value(); }
int TFDiagrammEinst::getHeight() const { return spedHeight->Value(); }

// Records Ok for getAccepted, then closes with QDialog's accepted result.
void TFDiagrammEinst::BnOkClick() {
  accepted_ = true;
  accept();
}

void TFDiagrammEinst::BnESCClick() { reject(); }

// Works on a copy of color_, so a cancelled choice leaves both color_ and the sample untouched.
// Only a true return from chooseColor commits the new colour and repaints the sample.
void TFDiagrammEinst::BnGrundfarbeClick() {
  TColor c = color_;
  if (!chooseColor(this, c)) return;
  color_ = c;
  PaintFarbe();
}

void TFDiagrammEinst::PaintFarbe() { PaintBoxHintergrundfarbe->setColor(color_); }
