#pragma once
// The box both kinds of entity share: an octagon with 5-pixel corners and, unless the box is
// being dragged, a 3-pixel shadow band along its right and bottom edges; the name in a header,
// and below it one row per shown attribute with its key marks, its name and its type text. Each
// side says what its box shows (EntityBoxContent); sizes and drawings are computed here alone.
// Both sides show their boxes by the same record (TEntityShow) and fonts (EntityBoxFont).
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "frame/DrawList.h"
#include "platform/TextMeasurer.h"

class EntityBase;
class ProjectProperties;
struct TEntityBox;

struct EntityBoxSize {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  bool operator==(const EntityBoxSize&) const = default;
};

// How a box shows its entity. ShowOption: 1 all attributes, 2 key attributes (a table's primary
// and foreign keys, an entity's keys), 3 primary-key attributes, 4 the name only, 5 all
// attributes with data types. NameLength: 1 to 3 cut type names to 3, 4 or 5 characters, 4
// shows them whole.
struct TEntityShow {
  std::int32_t ShowOption = 1;
  std::int32_t NameLength = 3;
  std::int32_t Zoom = 100;
};

// Entity font k (1 name, 2 key marks, 3 attribute names, 4 data types; 5 is font 3, drawn in
// blue) of the project at the zoom. Without a project: the default font at size 8. Colours are
// the box's, not the font's.
TFontSpec EntityBoxFont(const ProjectProperties* project, std::int32_t k, std::int32_t zoom);

struct EntityBoxRow {
  QString Name;
  // " , " and this follow the name; empty where no type is shown.
  QString Type;
  // Drawn at the row's start in the key colour, each over the one before.
  QStringList Marks;
  // The name's colour where it is not the box's attribute colour.
  std::optional<TColor> NameColor;
};

struct EntityBoxContent {
  QString Name;
  // Fonts 1 to 4 at the box's zoom, in this order.
  TFontSpec Fonts[4];
  // A weak box has a second header rule and a second mark separator.
  bool Weak = false;
  // Only the name: no rows, no header rule, no mark separator.
  bool NameOnly = false;
  // The row height also allows for the type font.
  bool TypesShown = false;
  // The mark column is as wide as the widest of these in the mark font.
  QStringList MarkSamples;
  // The shown rows, in order.
  std::vector<EntityBoxRow> Rows;
};

// What every box shows of its entity: the name, the project's fonts 1 to 4 at the show's zoom,
// whether it is weak, shows the name only (option 4) or the types too (option 5). The side adds
// the mark samples and the rows.
EntityBoxContent EntityBoxContentOf(const EntityBase& entity, const ProjectProperties* project,
                                    const TEntityShow& show);

EntityBoxSize MeasureEntityBox(const EntityBoxContent& content, const TextMeasurer& measurer);

// Appends the box of that size with its upper left corner at (left, top), in the box's colours.
// While dragged only the frame without shadow, the name and the header rules are drawn.
void DrawEntityBox(const EntityBoxContent& content, const TextMeasurer& measurer, const TEntityBox& colours,
                   EntityBoxSize size, std::int32_t top, std::int32_t left, bool dragging, DrawList& out);

