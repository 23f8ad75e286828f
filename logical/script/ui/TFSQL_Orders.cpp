/*
 * Edits a project's three numbered texts of additional SQL statements and its variants text in
 * four tabbed editors. Prepare keeps a pointer to the project and loads the texts. BnOkClick
 * writes all four back through that pointer, so Prepare (or Execute) must run before OK. The edit
 * menu's actions find their target editor only when triggered, so they always work on the page
 * shown.
 */
#include "logical/script/ui/TFSQL_Orders.h"

#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "logical/model/L_Project.h"
#include "platform/ui/DialogParts.h"

TFSQL_Orders::TFSQL_Orders(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FSQL_Orders"));
  setWindowTitle(QStringLiteral("Bearbeiten der zusätzlichen SQL-Befehle"));
  auto* layout = new QVBoxLayout(this);
  auto* menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(new QLabel(QStringLiteral("Bearbeiten der zusätzlichen SQL-Befehle"), this));
  PageControl1 = Named<QTabWidget>(this, "PageControl1");
  const QString titles[4] = {QStringLiteral("1. SQL-Befehle"), QStringLiteral("2. SQL-Befehle"),
                             QStringLiteral("3. SQL-Befehle"), QStringLiteral("Editor für Varianten")};
  // Page i holds Memo[i]. Pages 0 to 2 are SQL orders 1 to 3 and page 3 is the variants, the same
  // mapping Prepare and BnOkClick use.
  for (int i = 0; i < 4; ++i) {
    Memo[i] = new QPlainTextEdit(PageControl1);
    Memo[i]->setObjectName(QStringLiteral("Memo%1").arg(i + 1));
    // With no wrapping, each SQL line stays one line on screen.
    Memo[i]->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PageControl1->addTab(Memo[i], titles[i]);
  }
  layout->addWidget(PageControl1);

  QMenu* edit = menuBar->addMenu(QStringLiteral("&Bearbeiten"));
  edit->setObjectName(QStringLiteral("MnBearbeiten"));
  // Each menu command looks up currentMemo() at the moment it fires rather than capturing one
  // editor, so a single action and shortcut serve all four pages.
  auto command = [this, edit](const char* name, const QString& text, const QKeySequence& keys, auto act) {
    QAction* a = edit->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(keys);
    connect(a, &QAction::triggered, this, [this, act] { act(currentMemo()); });
  };
  command("MnUndo", QStringLiteral("&Rückgängig"), QKeySequence(Qt::CTRL | Qt::Key_Z), [](QPlainTextEdit* m) { m->undo(); });
  edit->addSeparator();
  command("MnCut", QStringLiteral("&Ausschneiden"), QKeySequence(Qt::CTRL | Qt::Key_X), [](QPlainTextEdit* m) { m->cut(); });
  command("MnCopy", QStringLiteral("&Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C), [](QPlainTextEdit* m) { m->copy(); });
  command("MnPaste", QStringLiteral("&Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V), [](QPlainTextEdit* m) { m->paste(); });
  edit->addSeparator();
  command("MnSelectAll", QStringLiteral("Alles &markieren"), QKeySequence(Qt::CTRL | Qt::Key_A),
          [](QPlainTextEdit* m) { m->selectAll(); });

  auto* bnOk = NamedButton(this, "BnOk", QStringLiteral("&Ok"));
  auto* bnAbbruch = NamedButton(this, "BnAbbruch", QStringLiteral("&Abbruch"));
  layout->addLayout(ButtonRow({bnOk, bnAbbruch}));
  OnClick(bnOk, this, &TFSQL_Orders::BnOkClick);
  OnClick(bnAbbruch, this, &TFSQL_Orders::BnAbbruchClick);
  PageControl1->setCurrentIndex(0);
  resize(640, 480);
}

QPlainTextEdit* TFSQL_Orders::currentMemo() const { return Memo[PageControl1->currentIndex()]; }

// confirmed_ is reset so that a dialog reused for another project does not report an earlier OK.
void TFSQL_Orders::Prepare(L::CProject& project) {
  project_ = &project;
  confirmed_ = false;
  for (int i = 0; i < 3; ++i) SetMemoText(Memo[i], project.getSQL_Orders(i + 1));
  SetMemoText(Memo[3], project.getSQL_Varianten());
}

void TFSQL_Orders::Execute(L::CProject& project) {
  Prepare(project);
  exec();
}

// All four texts are written back, changed or not; Abbruch writes nothing and leaves confirmed_
// false.
void TFSQL_Orders::BnOkClick() {
  for (int i = 0; i < 3; ++i) project_->setSQL_Orders(i + 1, MemoText(Memo[i]));
  project_->setSQL_Varianten(MemoText(Memo[3]));
  confirmed_ = true;
  accept();
}

void TFSQL_Orders::BnAbbruchClick() { reject(); }
