/*
 * Builds the program's question, error and input boxes through QtMessageService and checks their
 * look, size and the answer each way out gives. Other tests install a QtMessageService so the
 * message helpers open TFMessageBox windows, then check how many appear, how they stack and where
 * they open relative to a main window. Each test that installs a real service removes it again
 * with InstallMessageService(nullptr). The name dialog TFDBS_Liesc and the start window TFStart
 * are driven with simulated keys and clicks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "frame/Messages.h"
#include "platform/ui/TFDBS_Liesc.h"
#include "platform/ui/TFMessageBox.h"
#include "app/ui/TFStart.h"
#include "platform/Codec.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/QtMessageService.h"

namespace {

// Returns the first visible TFMessageBox among the top-level widgets, or nullptr. Callers close
// each window they find so the next search finds the new one.
TFMessageBox* ShownMessageWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<TFMessageBox*>(w); m && m->isVisible()) return m;
  return nullptr;
}

// Whether the window system keeps upper in front of lower: a window that stays on top stays in
// front of every window that does not; otherwise a window stays in front of the windows it is
// transient for (its parent's, and theirs). X11 learns of that tie only for dialog and tool
// windows: a plain window with a parent is stacked as any other.
bool KeptAbove(const QWidget& upper, const QWidget& lower) {
  const bool upperOnTop = upper.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  const bool lowerOnTop = lower.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  // When only one of the two has the stays-on-top flag, that flag alone decides.
  if (upperOnTop != lowerOnTop) return upperOnTop;
  if (upper.windowType() != Qt::Dialog && upper.windowType() != Qt::Tool) return false;
  // Walks the transient-parent chain upward from upper; reaching lower's window means upper is
  // held in front of it.
  for (const QWindow* w = upper.windowHandle() ? upper.windowHandle()->transientParent() : nullptr; w;
       w = w->transientParent())
    if (w == lower.windowHandle()) return true;
  return false;
}

enum class Act { Yes, No, Cancel, Escape, CloseBox };

// Builds a question box, leaves it in the chosen way and returns the id the service reads from the
// closed box.
int Answer(bool withCancel, Act act) {
  auto box = QtMessageService::BuildQuestion("Wollen Sie wirklich alle Fremdschlüssel entfernen?", withCancel, 0);
  box->show();
  // Indexed by Act's value, so Yes, No and Cancel must stay the first three members in this order.
  const char* names[] = {"BnJa", "BnNein", "BnAbbrechen"};
  switch (act) {
    case Act::Yes:
    case Act::No:
    case Act::Cancel:
      QTest::mouseClick(box->findChild<QPushButton*>(names[static_cast<int>(act)]), Qt::LeftButton);
      break;
    case Act::Escape: QTest::keyClick(box.get(), Qt::Key_Escape); break;
    case Act::CloseBox: box->close(); break;
  }
  EXPECT_FALSE(box->isVisible());
  return QtMessageService::QuestionResult(*box);
}

}  // namespace

TEST(QuestionBoxes, LookAsTheProgramsOwn) {
  auto yesNo = QtMessageService::BuildQuestion("Text", false, 0);
  EXPECT_EQ(yesNo->windowTitle(), QStringLiteral("Bestätigung"));
  EXPECT_EQ(yesNo->icon(), QMessageBox::Question);
  // Without cancel there are only yes and no. With cancel and help number 12 there are four
  // buttons, one of them the help button.
  EXPECT_EQ(yesNo->buttons().size(), 2);
  auto withHelp = QtMessageService::BuildQuestion("Text", true, 12);
  EXPECT_EQ(withHelp->buttons().size(), 4);
  EXPECT_NE(withHelp->findChild<QPushButton*>("BnHilfe"), nullptr);
  EXPECT_EQ(withHelp->findChild<QPushButton*>("BnAbbrechen")->text(), QStringLiteral("Abbrechen"));
}

// A short text under a long caption: the box is made wide enough for the title bar to show the
// caption beside the window's icon and buttons.
TEST(ErrorBox, WideEnoughForItsCaption) {
  const QString caption = "Prüfung der Namenslänge und der reservierten Wörter";
  auto box = QtMessageService::BuildBox(MessageService::Icon::Error, caption, "x");
  box->show();
  // Caption width measured in the font set for QMdiSubWindowTitleBar; the 150 pixels are the room
  // the test allows for icon and buttons.
  const int captionWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption);
  EXPECT_GE(box->width(), captionWidth + 150);
  EXPECT_EQ(box->windowTitle(), caption);
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
}

// Narrow windows grow until the title bar shows their caption beside the icon and buttons.
TEST(TitleBars, NarrowWindowsShowTheirCaptionsWhole) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
  } cases[] = {
      {"foreign key name", [] { return QtMessageService::BuildInput("Relation erstellen", "Fremdschlüsselname", "KNR"); }},
      {"margin", [] { return QtMessageService::BuildInput("Rand in Pixel", "Rand für eine Seite", "10"); }},
      {"message window", [] { return std::make_unique<TFMessageBox>("Prüfung", "x"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QWidget> w = c.make();
    // Turned off so the unique_ptr stays the only owner of the widget.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    // Delivers pending layout requests so the window has its final size before it is measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int captionWidth =
        QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(w->windowTitle());
    EXPECT_GE(w->width(), captionWidth + 150) << w->windowTitle().toStdString();
    w->hide();
  }
}

TEST(QuestionBoxes, AnswersForEveryWayOut) {
  struct Case { bool withCancel; Act act; int result; };
  // Without a cancel button, Escape and the close box count as No; with one, they count as Cancel.
  const Case cases[] = {
      {false, Act::Yes, kIdYes},      {false, Act::No, kIdNo},         {false, Act::Escape, kIdNo},
      {false, Act::CloseBox, kIdNo},  {true, Act::Yes, kIdYes},        {true, Act::No, kIdNo},
      {true, Act::Cancel, kIdCancel}, {true, Act::Escape, kIdCancel},  {true, Act::CloseBox, kIdCancel},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Answer(c.withCancel, c.act), c.result) << c.withCancel << " " << static_cast<int>(c.act);
}

TEST(MessageHelpers, DispatchToTheService) {
  RecordingMessageService rec;
  rec.answerYesNo(true);
  // The first yes/no/cancel question gets kIdNo; the second, with no answer queued, gets
  // kIdCancel.
  rec.answerYesNoCancel(kIdNo);
  ShowErrorBox("Fehler", "a");
  ShowMessageText(true, "Hinweis", "b");
  ShowMessageText(false, "Prüfung", "c");
  EXPECT_TRUE(AskYesNo("Entity löschen", "d"));
  EXPECT_EQ(AskYesNoCancel("Projekt schließen", "e"), kIdNo);
  EXPECT_EQ(AskYesNoCancel("Projekt schließen", "f"), kIdCancel);
  using E = RecordingMessageService::Entry;
  // ShowMessageText's first argument chooses a warning box when true and a message window when
  // false.
  EXPECT_EQ(rec.entries(), (QList<E>{{"error", "Fehler", "a"}, {"warning", "Hinweis", "b"}, {"window", "Prüfung", "c"},
                                     {"yesno", "Entity löschen", "d"}, {"yesnocancel", "Projekt schließen", "e"},
                                     {"yesnocancel", "Projekt schließen", "f"}}));
}

TEST(MessageWindow, OneWindowPerCall) {
  QtMessageService service;
  InstallMessageService(&service);
  ShowMessageText(false, "Prüfung", "Zeile 1\r\nZeile 2");
  ShowMessageText(false, "Prüfung", "zweite");
  // Removed straight away; the two windows already opened stay open and are found among the
  // top-level widgets.
  InstallMessageService(nullptr);
  QList<TFMessageBox*> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<TFMessageBox*>(w); m && m->isVisible()) windows << m;
  ASSERT_EQ(windows.size(), 2);
  for (TFMessageBox* m : windows) {
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Anzeige von Fehler und Warnungen"));
    EXPECT_EQ(m->caption(), QStringLiteral("Prüfung"));
  }
  QStringList texts{windows[0]->text(), windows[1]->text()};
  // Sorted because topLevelWidgets returns no set order.
  texts.sort();
  // The window shows CR LF as plain line breaks.
  EXPECT_EQ(texts, (QStringList{"Zeile 1\nZeile 2", "zweite"}));
  for (TFMessageBox* m : windows) m->close();
}

// The message window stays in front of the main window, and so of the model windows in it; a
// modal box shown while it is open stands in front of it, so no box the user must answer hides
// behind it.
TEST(MessageWindow, StaysInFrontOfTheMainWindowButNeverOfAModalBox) {
  QMainWindow main;
  main.show();
  QApplication::setActiveWindow(&main);
  QtMessageService service;
  InstallMessageService(&service);
  ShowMessageText(false, "Prüfung", "Doppelte Bezeichnung in der Datenbank");
  InstallMessageService(nullptr);
  TFMessageBox* m = ShownMessageWindow();
  ASSERT_NE(m, nullptr);
  auto box = QtMessageService::BuildBox(MessageService::Icon::Error, "ERM Datenbank-Check", "Folgende Fehler");
  box->setWindowModality(Qt::ApplicationModal);  // as exec shows it
  box->show();

  // The message window is held above the main window, but the modal box is not beneath it.
  EXPECT_TRUE(KeptAbove(*m, main));
  EXPECT_FALSE(KeptAbove(*m, *box));
  box->hide();
  m->close();
  // Delivers pending deferred deletes so the closed window is gone before any later search of the
  // top-level widgets.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whichever window is active, or none: the message window stands over the main window's centre.
TEST(MessageWindow, OpensCentredOnTheMainWindow) {
  QMainWindow main;
  main.setGeometry(260, 140, 700, 500);
  main.show();
  QWidget other;
  other.setGeometry(0, 0, 200, 100);
  const struct {
    const char* name;
    QWidget* active;
  } cases[] = {{"main window", &main}, {"another window", &other}, {"none", nullptr}};
  QtMessageService service;
  InstallMessageService(&service);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The other window is shown only in the case where it is to be the active one.
    other.setVisible(c.active == &other);
    if (c.active) c.active->activateWindow();
    // Set directly as well, and then asserted, so each case really starts with the intended active
    // window.
    QApplication::setActiveWindow(c.active);
    ASSERT_EQ(QApplication::activeWindow(), c.active);
    ShowMessageText(false, "Prüfung", "Text");
    TFMessageBox* m = ShownMessageWindow();
    ASSERT_NE(m, nullptr);
    const QPoint offset = m->frameGeometry().center() - main.frameGeometry().center();
    // At most one pixel of total offset is allowed for rounding when centring.
    EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << "," << offset.y();
    m->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  InstallMessageService(nullptr);
}

// Lines wider or more than the window's own size would show make it grow, so none is cut off.
TEST(MessageWindow, GrowsUntilEveryLineShowsWhole) {
  const QString longName = QStringLiteral("FK_BESTELLPOSITIONEN_ARTIKELSTAMMDATEN_LIEFERANTEN_HAUPTLAGER");
  const struct {
    const char* name;
    QString text;
  } cases[] = {{"short", "Der Name ist länger als 31 Zeichen\r\nName: KUNDE"},
               {"wide", "Der Name ist länger als 31 Zeichen\r\nName: " + longName},
               {"tall", QStringList(20, QStringLiteral("Zeile")).join("\r\n")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TFMessageBox m(QStringLiteral("Prüfung auf Namenslänge"), c.text);
    m.show();
    auto* memo = m.findChild<QPlainTextEdit*>("Memo1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // No case may leave the window smaller than 323 by 301.
    EXPECT_GE(m.width(), 323);
    EXPECT_GE(m.height(), 301);
    // A scroll range of zero in both directions means every line fits without scrolling.
    EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
    auto* caption = m.findChild<QLabel*>("Panel1");
    // The caption label must also be wide enough for its whole text.
    EXPECT_GE(caption->contentsRect().width(), caption->fontMetrics().horizontalAdvance(caption->text()));
    m.hide();
  }
}

TEST(NameDialog, UpperCaseAfterOkEmptyOtherwise) {
  struct Case { const char* typed; bool ok; const char* result; };
  // 'straße_ä' shows that ß stays as it is while ä becomes Ä. Escape, or OK on an empty field,
  // gives an empty result.
  const Case cases[] = {{"kunde", true, "KUNDE"}, {"straße_ä", true, "STRAßE_Ä"}, {"kunde", false, ""}, {"", true, ""}};
  for (const Case& c : cases) {
    TFDBS_Liesc d;
    d.prepare("Entity-Namen", "Bitte den Namen eingeben", "");
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Entity-Namen"));
    EXPECT_EQ(d.findChild<QLabel*>("LName")->text(), QStringLiteral("Bitte den Namen eingeben"));
    auto* edit = d.findChild<QLineEdit*>("EName");
    // Each character is sent as a key event carrying only its text, so non-ASCII letters arrive as
    // typed.
    for (QChar ch : QString::fromUtf8(c.typed))
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    // The field upper-cases each character as it is entered, the same way codec::AnsiUpperCase
    // does.
    EXPECT_EQ(edit->text(), codec::AnsiUpperCase(QString::fromUtf8(c.typed)));
    if (c.ok)
      QTest::keyClick(edit, Qt::Key_Return);
    else
      QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.accepted(), c.ok);
    EXPECT_EQ(d.result(), QString::fromUtf8(c.result)) << c.typed;
  }
}

TEST(InputQuery, EditedTextAfterOkEmptyAfterCancel) {
  struct Case { const char* typed; bool ok; const char* result; };
  // Typed text is appended to the preset 'vor'. A null typed value clears the field instead.
  // Escape gives an empty result whatever was typed.
  const Case cases[] = {{"neu", true, "vorneu"}, {nullptr, true, ""}, {"neu", false, ""}};
  for (const Case& c : cases) {
    auto d = QtMessageService::BuildInput("Name", "Titel", "vor");
    d->show();
    auto* edit = d->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    if (c.typed) {
      // Moves the cursor to the end without selecting, so the typed text follows the preset
      // instead of replacing it.
      edit->end(false);
      QTest::keyClicks(edit, c.typed);
    } else {
      edit->clear();
    }
    QTest::keyClick(edit, c.ok ? Qt::Key_Return : Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(QtMessageService::InputResult(*d), QString::fromLatin1(c.result));
  }
}

TEST(StartWindow, DamagedPictureShowsTheJpegErrorAndGoesOn) {
  RecordingMessageService messages;
  // Bytes that are no picture make the constructor report the JPEG error through the service at
  // once.
  TFStart start(nullptr, QByteArray("kaputt"));
  ASSERT_EQ(messages.entries().size(), 1);
  EXPECT_TRUE(messages.entries()[0].text.startsWith("JPEG-Fehler #"));
  start.show();
  // The timer tick is run by hand. The click on PanelWeiter must then close the window, so a
  // damaged picture does not stop the start.
  start.Timer1Timer();
  QTest::mouseClick(start.findChild<QLabel*>("PanelWeiter"), Qt::LeftButton);
  EXPECT_FALSE(start.isVisible());
}
