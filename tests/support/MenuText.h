#pragma once
// A menu as its captions read, for checking what a pop-up offers and triggering an entry.
#include <QAction>
#include <QMenu>
#include <QStringList>

// "-" for a separator; a submenu's captions follow its title in brackets, joined by "|".
inline QStringList MenuCaptions(const QMenu& menu) {
  QStringList out;
  for (QAction* a : menu.actions()) {
    if (a->isSeparator()) {
      out << "-";
      continue;
    }
    out << a->text();
    if (a->menu()) out << "[" + MenuCaptions(*a->menu()).join("|") + "]";
  }
  return out;
}

// The first entry of that caption, submenus searched too; nullptr when none.
inline QAction* MenuEntry(const QMenu& menu, const QString& caption) {
  for (QAction* a : menu.actions()) {
    if (!a->isSeparator() && a->text() == caption) return a;
    if (a->menu()) {
      if (QAction* inner = MenuEntry(*a->menu(), caption)) return inner;
    }
  }
  return nullptr;
}
