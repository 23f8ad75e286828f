#pragma once
// The parts both attribute dialogs share: the default and unique groups of their
// "Default / Unique" page, and what ticking the constraint boxes does.
#include <QString>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class UpperLineEdit;

// The "Default / Unique" page: the group "Default-Wert" with the default box, the value field and
// the note on the types stored as text, then the group "Unique-Bedingungen" with the unique box
// and its name field (off at first). A dialog keeps it by value; the widgets belong to the page.
struct DefaultUniqueSection {
  // Fills the page. boxText: the default box's caption; markNote shows the note wrapped and in red.
  static DefaultUniqueSection Build(QWidget* page, const QString& boxText, bool markNote);

  // An attribute's default, as unquoted text, and its flag.
  void showDefault(const QString& text, bool hasDefault);
  // The value field is open exactly while the box is ticked.
  void defaultBoxClicked();
  // Ticked, the unique constraint takes the primary key away, fixes NOT NULL on and proposes a
  // name from attribName (when given) for an empty name field; unticked, the key box is free
  // again and, with releaseNotNull, NOT NULL unticked and free.
  void uniqueBoxClicked(QCheckBox* primaryKey, QCheckBox* notNull, bool releaseNotNull, const QString* attribName);

  QGroupBox* DefaultGroup = nullptr;
  QCheckBox* DefaultBox = nullptr;  // cbDefaultwertAn
  QLineEdit* Value = nullptr;  // EDefaultValue
  QGroupBox* UniqueGroup = nullptr;
  QCheckBox* UniqueBox = nullptr;  // cUniqueBed
  UpperLineEdit* UniqueName = nullptr;  // EUnique_CheckName
};

// The check box's proposals for the name and condition fields that are still empty, made from
// the trimmed typed name, or from the attribute's own name when none is typed; the name within
// maxNameLength. The condition names the column in the quotes given, as the script writes names
// for that system.
void ProposeCheck(QLineEdit* checkName, QPlainTextEdit* checkText, const QString& typedName,
                  const QString& attribName, std::int32_t maxNameLength, const QString& quoteBegin = QString(),
                  const QString& quoteEnd = QString());
