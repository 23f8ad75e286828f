// Qt's own dialogs speak German: the test main loads the translations as the program does.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

TEST(QtGerman, PlatformDialogsShowGermanLabels) {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const QLabel* lookIn = dialog.findChild<QLabel*>("lookInLabel");
  const QLabel* fileName = dialog.findChild<QLabel*>("fileNameLabel");
  ASSERT_NE(lookIn, nullptr);
  ASSERT_NE(fileName, nullptr);
  EXPECT_EQ(lookIn->text(), "Suchen in:");
  EXPECT_EQ(fileName->text().remove('&'), "Dateiname:");

  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), "Abbrechen");
}
