/*
 * Builds two group boxes for the sequence option and converts between the option bits and their
 * widgets. One box has the support radio buttons, the other one check box per entry of kDetails.
 * The constructor appends boxes_ in kDetails order, and setValue and value rely on that order to
 * pair each box with its bit. supportBit_ carries the kSeqSupported bit from setValue to value.
 */
#include "catalog/ui/SequenzOptionBoxes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "catalog/L_DataBase_TypListe.h"
#include "platform/ui/DialogParts.h"

namespace {

struct Detail {
  const char* name;
  const char* caption;
  std::int32_t bit;
};

const Detail kDetails[] = {
    {"cbIncrementBy", "Schrittweite setzen erlaubt", L::kSeqIncrementBy},
    {"cbStartWith", "Startwert setzen erlaubt", L::kSeqStartWith},
    {"cbMin", "Minimum setzen erlaubt", L::kSeqMinValue},
    {"cbMax", "Maximum setzen erlaubt", L::kSeqMaxValue},
    {"cbCycle", "Option Cyklus vorhanden", L::kSeqCycle},
    {"cbCache", "Option Cache vorhanden", L::kSeqCache},
    {"cbOrder", "Option Order vorhanden", L::kSeqOrder},
};

}  // namespace

SequenzOptionBoxes::SequenzOptionBoxes(QWidget* parent) {
  support_ = new QGroupBox(QStringLiteral("Unterstützung von Sequenzen"), parent);
  RSequenzenErlaubt = Named<QRadioButton>(support_, "RSequenzenErlaubt");
  RSequenzenErlaubt->setText(QStringLiteral("Sequenzen werden unterstützt"));
  RKeineSequenzen = Named<QRadioButton>(support_, "RKeineSequenzen");
  RKeineSequenzen->setText(QStringLiteral("Sequenzen werden nicht unterstützt"));
  // "Not supported" stays checked until setValue is called.
  RKeineSequenzen->setChecked(true);
  auto* supportLayout = new QVBoxLayout(support_);
  supportLayout->addWidget(RSequenzenErlaubt);
  supportLayout->addWidget(RKeineSequenzen);

  details_ = new QGroupBox(QStringLiteral("Details"), parent);
  auto* detailLayout = new QVBoxLayout(details_);
  for (const Detail& d : kDetails) {
    auto* box = Named<QCheckBox>(details_, d.name);
    box->setText(QString::fromUtf8(d.caption));
    detailLayout->addWidget(box);
    boxes_.append(box);
  }
}

void SequenzOptionBoxes::setValue(std::int32_t option) {
  (option > 0 ? RSequenzenErlaubt : RKeineSequenzen)->setChecked(true);
  // For 0 or less the bit is set, so choosing support later yields at least 1. A positive value
  // without it keeps it off: setValue(6) checks the increment and start boxes, and value() gives 6
  // back.
  supportBit_ = option <= 0 || (option & L::kSeqSupported);
  for (int i = 0; i < boxes_.size(); ++i) boxes_[i]->setChecked(option & kDetails[i].bit);
}

std::int32_t SequenzOptionBoxes::value() const {
  // Without support the detail boxes are ignored and the option is 0.
  if (!RSequenzenErlaubt->isChecked()) return 0;
  std::int32_t option = supportBit_ ? L::kSeqSupported : 0;
  for (int i = 0; i < boxes_.size(); ++i)
    if (boxes_[i]->isChecked()) option |= kDetails[i].bit;
  return option;
}
