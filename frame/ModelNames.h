#pragma once
// Rules for names and texts that tables and entities share.
#include <QString>
#include <cstdint>

// Short name of a table or entity name: trimmed, first 8 characters, lower case by the code
// page; a-z and 0-9 kept, blank and '-' become '_', the rest is dropped.
QString MakeKurzName(const QString& name);

// A name cut to the longest name the system takes; where it was cut, it does not end in "_"
// (the name check would make "_" + "_2" one "_").
QString CutName(const QString& name, std::int32_t maxLength);
// What goes before "_" and the number n in a numbered name: the name, cut to leave room.
QString NumberStem(const QString& name, std::int32_t n, std::int32_t maxLength);

// The constraint texts both attribute dialogs propose for an attribute name. The check name is
// cut as CutName cuts, so that the dialog's own OK takes it.
QString UniqueNameProposal(const QString& attribName);
QString CheckNameProposal(const QString& name, std::int32_t maxLength);
// The three lines of the proposed check, with CR LF.
QString CheckTextProposal(const QString& name);
// The refusal of a name that the catalogue cannot make valid.
QString InvalidNameText();
// The question before an object is deleted: the question's start, the name in quotes, "löschen?".
QString DeleteQuestionText(const QString& question, const QString& name);
// The caption and the start of the question before a table or entity is deleted.
inline const QString kEntityDeleteCaption = QStringLiteral("Entity löschen");
inline const QString kEntityDeleteQuestion = QStringLiteral("Wollen Sie wirklich das Entity");
// The notice that an entity with relations stays.
void ShowEntityHasRelations();

// The short name the property dialogs propose for a name: lower case by the code page, a-z
// kept, blank becomes '_', everything else (digits too) dropped; not cut to length, since OK
// checks the length.
QString ProposeKurzName(const QString& name);
