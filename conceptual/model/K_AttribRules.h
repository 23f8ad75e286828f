#pragma once
// The rules of the attribute dialog that need no widgets and are its own (the ones both attribute
// dialogs follow are in frame/AttribRules.h): which defaults it reads, which type a name
// suggests, and how it takes the names of a multi-valued attribute.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "catalog/TypedName.h"
#include "frame/AttribRules.h"

namespace K {

class CDataBase_TypListe;

// A default text read for a type code. Integer(N) has no default rule here and gives BadCode.
DefaultEntry ReadAttribDefault(std::int32_t code, std::int32_t total, std::int32_t scale, const QString& text);

// The type name a typed name selects at once: "DATE" for DATUM and DATE, "VCHAR" for NAME;
// empty for every other text.
QString NameChangeTypeName(const QString& text);

// The type names a left name field suggests for a new attribute, best first; the first one the
// type list holds is taken.
QStringList GuessTypeNames(const QString& name);

// The two names of a multi-valued attribute: those of the table and the relation the transfer
// makes of it.
enum class MultiName { Entity, Relation };
// What ticking the multi-valued box proposes for an empty field: the owner's name, "_" and the
// attribute's name; the relation's with "Rel_" before it.
QString MultiNameProposal(MultiName which, const QString& owner, const QString& attribName);
// One of the names as OK takes it for a multi-valued attribute: an empty (after trimming) one
// gets the proposal, then it is taken as a typed name of the table or relation it becomes.
TypedName TakeMultiName(const CDataBase_TypListe& types, MultiName which, const QString& owner,
                        const QString& attribName, QString& name);

}  // namespace K
