#pragma once
// A project for one built-in target system and the texts its statements give.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "catalog/L_DataBase_TypListe.h"
#include "logical/model/L_Project.h"
#include "logical/script/L_IndexNames.h"
#include "logical/script/L_ScriptFile.h"
#include "logical/script/L_ScriptOptions.h"
#include "platform/RecordingMessageService.h"
#include "support/ScopedDefDir.h"
#include "support/TestDialogService.h"

namespace sscript {

// Lines joined with CR LF, each line ended.
inline QString Lines(const QStringList& lines) {
  QString s;
  for (const QString& l : lines) s += l + "\r\n";
  return s;
}

// A text written with LF line ends, as it stands in a file with CR LF.
inline QString Crlf(const char* text) { return QString::fromUtf8(text).replace("\n", "\r\n"); }

// The key clause the script writes for the table, spaced as "PRIMARY KEY (A, B)"; empty without
// one.
inline QString KeyClause(L::CModell& m, const L::CEntity& table) {
  L::ScriptFile f;
  m.writeEntitySQL(f, "", "", static_cast<std::int32_t>(m.getEntityList().indexOf(&table)), true);
  const QRegularExpressionMatch found = QRegularExpression(R"(PRIMARY KEY\s*\([^)]*\))").match(f.text());
  return found.hasMatch() ? found.captured(0).simplified().replace(" )", ")") : QString();
}

class Target {
 public:
  // A definition file name of the built-in set.
  explicit Target(const QString& def) : project(std::make_unique<L::CProject>()) {
    project->Init(QString());
    *project->getDataBase_TypListe() = Catalogue(def);
  }

  // The catalogue of a built-in definition, read once per test process.
  static const L::CDataBase_TypListe& Catalogue(const QString& def) {
    static std::map<QString, L::CDataBase_TypListe> read;
    auto it = read.find(def);
    if (it == read.end()) {
      ScopedDefDir defs;
      L::CDataBase_TypListe::WriteDefaultDefFiles();
      it = read.emplace(def, L::CDataBase_TypListe()).first;
      it->second.LoadFromDefFile(defs.path(def));
    }
    return it->second;
  }

  L::CProject& p() { return *project; }

  // Saves the project under that name (replacing a file of that name) and reads it back into a
  // fresh project, as a user's model comes back from its file.
  void reopen(const QString& fileName) {
    {
      TestDialogService dialogs;
      dialogs.saveAnswer = fileName;
      RecordingMessageService replace;
      replace.answerYesNo(true);
      QString chosen;
      project->SaveAs(chosen);
    }
    project = std::make_unique<L::CProject>();
    project->OpenFile(fileName);
  }
  L::CModell& model() { return *project->getModell(); }
  const L::CDataBase_TypListe& catalogue() { return *project->getDataBase_TypListe(); }

  QString table(std::int32_t index, bool pkWithName = true, const L::InlineConstraints* inl = nullptr) {
    L::ScriptFile f;
    model().writeEntitySQL(f, "", "", index, pkWithName, inl);
    return f.text();
  }
  QString checks(std::int32_t index) {
    L::ScriptFile f;
    model().writeCheckConstraintSQL(f, "", "", index);
    return f.text();
  }
  QString indexes(std::int32_t index, bool pk = true) {
    L::ScriptFile f;
    L::IndexNames names(catalogue().getMaxNameLength());
    model().writeIndexSQL(f, "", "", index, pk, true, names);
    return f.text();
  }
  QString script(const L::TScriptOptions& o, const QString& fileName = "/tmp/x.sql") {
    L::ScriptFile f(o.java, !catalogue().getBlockCommentBegin().startsWith("/*"));
    project->BuildSQLScript(f, fileName, o);
    return f.text();
  }

 private:
  std::unique_ptr<L::CProject> project;
};

}  // namespace sscript
