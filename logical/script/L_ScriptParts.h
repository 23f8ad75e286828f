#pragma once
// Small pieces that several statements of a script share.
#include <QString>
#include <QStringList>

namespace L {

class CDataBase_TypListe;
class CEntity;
class CRelation;

namespace script {

// The target system whose tables take their keys as columns and their constraints inline.
bool IsSQLite(const CDataBase_TypListe& catalogue);
bool IsPostgres(const CDataBase_TypListe& catalogue);
// Comments of this system are lines ("#", "--"), not "/* */" blocks.
bool CommentsAreLines(const CDataBase_TypListe& catalogue);
// The name in the system's identifier brackets.
QString Bracketed(const CDataBase_TypListe& catalogue, const QString& name);
// The name in brackets only when it holds a blank.
QString BracketedIfBlank(const CDataBase_TypListe& catalogue, const QString& name);
// Whether the system's brackets are quotes of its own (one text on both sides, as MySQL's
// backquotes): then every table and column name of the script stands in them, since the engine
// takes a reserved word as a name only so.
bool QuotesEveryName(const CDataBase_TypListe& catalogue);
// A table or column name in a check, index or unique statement: in the system's quotes where it
// has them, else in its brackets only when it holds a blank.
QString NameInStatement(const CDataBase_TypListe& catalogue, const QString& name);
// MySQL's string literals take a backslash as an escape.
bool EscapesBackslashes(const CDataBase_TypListe& catalogue);

// The column lists of a relation's foreign key, each name bracketed, from the pairs whose two
// columns both exist, in the order of the parent's key. False when no pair is usable.
bool ForeignKeyColumns(const CRelation& relation, const CEntity& parent, const CEntity& child,
                       const CDataBase_TypListe& catalogue, QString& childList, QString& parentList);

}  // namespace script
}  // namespace L
