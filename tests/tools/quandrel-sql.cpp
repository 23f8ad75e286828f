// quandrel-sql: writes the SQL script of a logical model without a window, for tests and
// benchmarks. quandrel-sql [options] MODEL.DBL OUT.sql
//   --example N --def NAME  an example model (1 to 3) for a built-in definition, in place of MODEL.DBL
//   --no-tables --no-indexes --no-checks --no-relations --no-pk-name
//   --generators --sequences --comments --pk-indexes --fk-indexes --java
//   --orders N   additional statements 1 to 3     --select A,B   only these tables
//   --now yyyy-MM-ddThh:mm:ss   the banner's date  --check   the model check alone (no OUT.sql)
// Exit codes: 0 done; 1 a finding or a refusal of the writer; 2 bad usage, or a model or
// definition that cannot be read.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "catalog/BuiltInDefinitions.h"
#include "catalog/L_DataBase_TypListe.h"
#include "frame/Records.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_ExampleTables.h"
#include "logical/model/L_Project.h"
#include "logical/script/L_ScriptOptions.h"
#include "platform/Clock.h"
#include "platform/IOError.h"
#include "platform/MessageService.h"
#include "tests/tools/StderrMessages.h"

namespace {

using tools::Print;
using tools::StderrMessages;

// Only the save dialog answers: with the file the example is saved to.
class SaveAnswer final : public L::DialogService {
 public:
  explicit SaveAnswer(QString name) : name_(std::move(name)) {}
  std::unique_ptr<L::CEntity> EditEntity(L::CProject&, L::CEntity&, const QList<L::CEntity*>&, CCounter&) override {
    return nullptr;
  }
  bool EditRelation(L::CProject&, L::CRelation&, L::CEntity*, L::CEntity*, CCounter&, bool) override { return false; }
  bool EditProject(L::CProject&) override { return false; }
  bool EditDiagramm(TColor&, std::int32_t&, std::int32_t&) override { return false; }
  bool EditSQLOrders(L::CProject&) override { return false; }
  void EditList(L::ListDialog, L::CProject&, const QString&) override {}
  bool ChooseSaveFile(const L::SaveDialogRequest&, QString& fileName) override {
    fileName = name_;
    return true;
  }

 private:
  QString name_;
};

int Usage(const QString& why) {
  Print(why + QStringLiteral("\nUsage: quandrel-sql [options] MODEL.DBL OUT.sql\n"
                             "       quandrel-sql [options] --example N --def NAME OUT.sql\n"));
  return 2;
}

bool IsBuiltIn(const QString& name) {
  for (const catalog::BuiltInDefinition& d : catalog::BuiltInDefinitions()) {
    if (d.fileName.compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

struct Arguments {
  L::TScriptOptions options;
  int example = 0;
  QString def;
  QStringList select;
  QString now;
  bool checkOnly = false;
  QStringList files;
};

QString Parse(const QStringList& args, Arguments& a) {
  auto number = [](const QString& text, int low, int high, int& out) {
    bool ok = false;
    out = text.toInt(&ok);
    return ok && out >= low && out <= high;
  };
  for (int i = 1; i < args.size(); ++i) {
    const QString& s = args[i];
    auto value = [&]() -> QString { return i + 1 < args.size() ? args[++i] : QString(); };
    L::TScriptOptions& o = a.options;
    if (s == "--no-tables") o.tables = false;
    else if (s == "--no-indexes") o.indexes = false;
    else if (s == "--no-checks") o.checks = false;
    else if (s == "--no-relations") o.relations = false;
    else if (s == "--no-pk-name") o.pkWithName = false;
    else if (s == "--generators") o.generators = true;
    else if (s == "--sequences") o.sequences = true;
    else if (s == "--comments") o.comments = true;
    else if (s == "--pk-indexes") o.pkIndexes = true;
    else if (s == "--fk-indexes") o.fkIndexes = true;
    else if (s == "--java") o.java = true;
    else if (s == "--check") a.checkOnly = true;
    else if (s == "--orders") {
      int n = 0;
      if (!number(value(), 0, 3, n)) return QStringLiteral("--orders takes 0 to 3");
      o.variante = n;
    } else if (s == "--example") {
      if (!number(value(), 1, 3, a.example)) return QStringLiteral("--example takes 1 to 3");
    } else if (s == "--def") {
      a.def = value();
    } else if (s == "--select") {
      a.select = value().split(u',', Qt::SkipEmptyParts);
    } else if (s == "--now") {
      a.now = value();
      if (!QDateTime::fromString(a.now, Qt::ISODate).isValid()) return QStringLiteral("--now takes yyyy-MM-ddThh:mm:ss");
    } else if (s.startsWith(QLatin1String("--"))) {
      return QStringLiteral("unknown option ") + s;
    } else {
      a.files << s;
    }
  }
  const int wanted = (a.example ? 0 : 1) + (a.checkOnly ? 0 : 1);
  if (a.files.size() != wanted) return QStringLiteral("wrong number of files");
  if (a.example && !IsBuiltIn(a.def)) return QStringLiteral("--example needs --def with a built-in definition");
  if (!a.example && !a.def.isEmpty()) return QStringLiteral("--def belongs to --example");
  return QString();
}

// Reads the model, or builds the example and reads it back from its file as a user's model
// comes back. False when it cannot be read.
bool LoadModel(const Arguments& a, const QString& privateDir, std::unique_ptr<L::CProject>& project) {
  project = std::make_unique<L::CProject>();
  if (!a.example) return project->OpenFile(a.files.first());
  project->Init(DefDir + a.def);
  L::InsertExampleTables(*project, a.example);
  const QString file = privateDir + QStringLiteral("/example.dbl");
  SaveAnswer answer(file);
  L::InstallDialogService(&answer);
  QString chosen;
  const bool saved = project->SaveAs(chosen);
  L::InstallDialogService(nullptr);
  if (!saved) return false;
  project = std::make_unique<L::CProject>();
  return project->OpenFile(file);
}

int Run(const QStringList& args) {
  Arguments a;
  const QString wrong = Parse(args, a);
  if (!wrong.isEmpty()) return Usage(wrong);

  // The definitions live in a folder of this run only.
  QTemporaryDir privateDir;
  if (!privateDir.isValid()) return Usage(QStringLiteral("no temporary folder"));
  DefDir = privateDir.path() + QStringLiteral("/def/");
  QDir().mkpath(DefDir);
  std::unique_ptr<FixedClock> clock;
  if (!a.now.isEmpty()) {
    clock = std::make_unique<FixedClock>(QDateTime::fromString(a.now, Qt::ISODate));
    InstallClock(clock.get());
  }

  std::unique_ptr<L::CProject> project;
  try {
    L::CDataBase_TypListe::WriteDefaultDefFiles();
    if (!LoadModel(a, privateDir.path(), project)) return 2;
  } catch (const IOError& e) {
    Print(QStringLiteral("Fehler\n") + e.text() + QStringLiteral("\n\n"));
    return 2;
  } catch (const std::exception& e) {
    Print(QStringLiteral("Fehler\n") + QString::fromLocal8Bit(e.what()) + QStringLiteral("\n\n"));
    return 2;
  }

  if (!project->CheckModell()) return 1;
  if (a.checkOnly) return 0;

  L::TScriptOptions& o = a.options;
  const L::CModell& model = *project->getModell();
  if (!a.select.isEmpty()) {
    const QSet<QString> names(a.select.begin(), a.select.end());
    for (int i = 0; i < model.getEntityCount(); ++i) o.selection.append(names.contains(model.getEntity(i)->getName()));
  }
  for (int i = 0; i < model.getEntityCount(); ++i) {
    const L::CEntity* t = model.getEntity(i);
    if (o.isSelected(i) && t->getAttribCount() == 0) {
      Print(QStringLiteral("Fehler\nDas Entity hat keine Attribute\nName: ") + t->getName() + QStringLiteral("\n\n"));
      return 1;
    }
  }
  if (!o.tables && !o.indexes) return 0;
  try {
    return project->WriteSQLScript(a.files.last(), o) ? 0 : 1;
  } catch (const IOError& e) {
    Print(QStringLiteral("Fehler\n") + e.text() + QStringLiteral("\n\n"));
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  StderrMessages messages;
  InstallMessageService(&messages);
  const int code = Run(app.arguments());
  InstallMessageService(nullptr);
  InstallClock(nullptr);
  return code;
}
