// The SQL script of a project's current model: banner, tables with their foreign keys, checks,
// indexes, generators, sequences and one text of additional statements, optionally wrapped
// as a Java method that returns the script as one string.
// Concatenations are built in one step.
#define QT_USE_QSTRINGBUILDER
#include <QHash>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "logical/model/L_Project.h"
#include "logical/script/L_IndexNames.h"
#include "logical/script/L_ScriptFile.h"
#include "logical/script/L_ScriptOptions.h"
#include "logical/script/L_ScriptParts.h"
#include "platform/Clock.h"

namespace L {

namespace {

// Banner text is padded to this width; a longer text is kept whole, so its closing comment mark
// stands further right.
constexpr qsizetype kBannerWidth = 66;

// Wraps each text in the catalogue's block-comment begin and end and hands it to commentLine,
// which puts "// " in front only in the Java variant with line comments.
class Banner {
 public:
  Banner(ScriptFile& file, const CDataBase_TypListe& catalogue)
      : File(file), Begin(catalogue.getBlockCommentBegin()), End(catalogue.getBlockCommentEnd()) {}
  void line(const QString& text) { File.commentLine(Begin + text.leftJustified(kBannerWidth) + End); }
  void rule() { line(QString(kBannerWidth, QLatin1Char('='))); }
  void header(const QString& name) {
    rule();
    line(QStringLiteral("  ") + name);
    rule();
  }
  // Unlike line, no padding to the banner width.
  void bare(const QString& text) { File.commentLine(Begin + text + End); }

 private:
  ScriptFile& File;
  QString Begin;
  QString End;
};

}  // namespace

// Writes the sections in a fixed order: banner, tables, foreign keys, checks, indexes, generators,
// sequences, additional statements. Every option only adds or drops a section. In Java mode each
// line becomes " piece"+, so the lines form one concatenated return expression.
void CProject::BuildSQLScript(ScriptFile& file, const QString& fileName, const TScriptOptions& o) {
  CModell& model = *Modell;
  const CDataBase_TypListe& cat = *model.getDataBase_TypListe();
  const bool sqlite = script::IsSQLite(cat);
  const QString prefix = o.java ? QStringLiteral("\" ") : QString();
  const QString suffix = o.java ? QStringLiteral("\"+") : QString();
  Banner banner(file, cat);
  // A table of twenty columns with every option takes some 700 characters; with room to spare
  // the text grows in few steps. A guess far too large would be a block the system maps, and
  // faults in, anew for every script.
  file.reserve(file.text().size() + 1024 * qsizetype(model.getEntityCount()) + 4096);

  if (o.comments) {
    banner.rule();
    banner.line(QStringLiteral(" Script generated with: XQ Quandrel Version 4.80, Build 537"));
    banner.line(QStringLiteral(" Project Filename: ") + fileName);
    banner.line(QStringLiteral(" Project Name:     ") + getProjektName());
    banner.line(QStringLiteral(" Author:           ") + getFirma());
    banner.line(QStringLiteral(" DBMS:             ") + cat.getDBSName());
    banner.line(QStringLiteral(" Copyright:        ") + getCopyright());
    banner.line(QStringLiteral(" Generated on:     ") + FormatDateTime(CurrentClock().now()));
    banner.rule();
  }
  // Two blank lines after the banner, or at the top when comments are off.
  file.endLine();
  file.endLine();
  if (o.java) {
    file.line(QStringLiteral("public static String getCreateTables() {"));
    file.line(QStringLiteral("   return "));
  }

  // The chosen tables by number; with two of one number the first in list order counts.
  const std::int32_t tableCount = model.getEntityCount();
  // Positions of the chosen tables in model order; every later section loops over this list.
  QList<std::int32_t> chosen;
  QHash<std::int32_t, const CEntity*> chosenByNumber;
  chosenByNumber.reserve(tableCount);
  for (std::int32_t i = 0; i < tableCount; ++i) {
    if (!o.isSelected(i)) continue;
    chosen.append(i);
    const CEntity* t = model.getEntity(i);
    if (!chosenByNumber.contains(t->getObject_ID())) chosenByNumber.insert(t->getObject_ID(), t);
  }
  // Relations whose two tables are both chosen, with their parent and child.
  struct Link {
    const CRelation* relation;
    const CEntity* parent;
    const CEntity* child;
  };
  QList<Link> links;
  for (std::int32_t i = 0; i < model.getRelationCount(); ++i) {
    const CRelation* r = model.getRelation(i);
    // QHash::value gives nullptr for a missing number, so relations that touch an unchosen table
    // are left out.
    const CEntity* parent = chosenByNumber.value(r->getParentEntity_ID());
    const CEntity* child = chosenByNumber.value(r->getChildEntity_ID());
    if (parent && child) links.append({r, parent, child});
  }

  if (o.tables) {
    if (o.comments) banner.header(QStringLiteral("Tables"));
    // Filled only on SQLite; for other systems every lookup misses and writeEntitySQL receives
    // nullptr.
    QHash<const CEntity*, InlineConstraints> inlined;
    if (sqlite) {
      // Every chosen table gets an entry, even with checks off, so on SQLite each one receives a
      // non-null pointer.
      for (std::int32_t i : chosen) inlined[model.getEntity(i)].checks = o.checks;
      if (o.relations) {
        for (const Link& l : links) inlined[l.child].foreignKeys.append({l.relation, l.parent});
      }
    }
    for (std::int32_t i : chosen) {
      const auto it = inlined.constFind(model.getEntity(i));
      model.writeEntitySQL(file, prefix, suffix, i, o.pkWithName, it == inlined.cend() ? nullptr : &*it);
    }
    if (o.relations) {
      file.endLine();
      file.endLine();
      if (o.comments) {
        file.endLine();
        banner.header(QStringLiteral("Foreign Keys"));
      }
      // On SQLite the keys already stand inside CREATE TABLE, so this section holds only blank
      // lines and its heading.
      if (!sqlite) {
        for (const Link& l : links) l.relation->writeSQL(file, prefix, suffix, *l.parent, *l.child);
      }
      file.endLine();
      file.endLine();
    }
  }
  if (o.checks) {
    if (o.comments) banner.header(QStringLiteral("Check-Constraints"));
    // On SQLite the model skips this call, because the checks stand inside CREATE TABLE.
    for (std::int32_t i : chosen) model.writeCheckConstraintSQL(file, prefix, suffix, i);
  }
  if (o.indexes) {
    if (o.comments) banner.header(QStringLiteral("Indexes"));
    // One IndexNames object serves the whole script; with key indexes on, every chosen table
    // passes through reserve before the first index is written.
    IndexNames names(cat.getMaxNameLength());
    if (o.pkIndexes) {
      for (std::int32_t i : chosen) names.reserve(*model.getEntity(i));
    }
    for (std::int32_t i : chosen) model.writeIndexSQL(file, prefix, suffix, i, o.pkIndexes, o.fkIndexes, names);
  }
  if (o.generators) {
    if (o.comments) banner.header(QStringLiteral("Generatoren"));
    // Generators and sequences are written for the whole model, whatever tables are chosen.
    for (std::int32_t i = 0; i < model.getGeneratorCount(); ++i) model.getGenerator(i)->writeSQL(file, prefix, suffix, cat);
  }
  if (o.sequences) {
    if (o.comments) banner.header(QStringLiteral("Sequenzen"));
    for (std::int32_t i = 0; i < model.getSequenzCount(); ++i) model.getSequenz(i)->writeSQL(file, prefix, suffix, cat);
  }
  // Any other value writes nothing. The stored text is split at CR LF and each line framed, so in
  // Java each line becomes its own escaped literal piece.
  if (o.variante >= 1 && o.variante <= 3) {
    file.endLine();
    file.endLine();
    if (o.comments) banner.bare(QStringLiteral("   Zusaetzliche SQL-Befehle"));
    for (const QString& piece : getSQL_Orders(o.variante).split(QStringLiteral("\r\n"))) {
      file.framedLine(prefix, piece, suffix);
    }
  }
  // The empty literal ends the chain of trailing "+" signs.
  if (o.java) {
    file.line(QStringLiteral("     \"\";"));
    file.line(QStringLiteral("} // getCreateTables\" "));
  }
}

// Returns false only for a folder that does not exist. A failed save is not turned into false; it
// raises from ScriptFile::save.
bool CProject::WriteSQLScript(const QString& fileName, const TScriptOptions& options) {
  if (!DirectoryExistsByChDir(SplitFileName(fileName).dir)) {
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Der eingebene Pfad ist ungültig"));
    return false;
  }
  const CDataBase_TypListe& cat = *getDataBase_TypListe();
  // Line comments take effect only together with Java; the ScriptFile constructor ignores them
  // otherwise.
  ScriptFile file(options.java, script::CommentsAreLines(cat));
  BuildSQLScript(file, fileName, options);
  file.save(fileName);
  return true;
}

}  // namespace L
