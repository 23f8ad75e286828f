#include "frame/ui/TreeLook.h"

#include <QTreeWidget>

#include "frame/DiagramZoom.h"
#include "frame/ProjectProperties.h"
#include "frame/ui/TFTreeEinst.h"
#include "platform/ui/ColorConv.h"
#include "platform/ui/QtTextMeasurer.h"

void ApplyTreeLook(QTreeWidget& tree, const ProjectProperties& project) {
  QFont font(project.getTreeFontName());
  font.setPixelSize(FontPixelSize(ZoomFontSize(project.getTreeFontSize(), 100)));
  font.setBold(project.getTreeFontBold() == 1);
  font.setItalic(project.getTreeFontItalic() == 1);
  tree.setFont(font);
  QPalette palette = tree.palette();
  palette.setColor(QPalette::Text, ToQColor(project.getTreeFontColor()));
  palette.setColor(QPalette::Base, ToQColor(project.getTreeColor()));
  tree.setPalette(palette);
  // The pane's style sheet fixes the palette of every widget under it once it is polished, so the
  // viewport, which paints the background, no longer takes the tree's: it is given the palette
  // itself.
  tree.viewport()->setPalette(palette);
}

void EditTreeLook(QWidget* parent, QTreeWidget& tree, ProjectProperties& project) {
  TFTreeEinst dialog(parent);
  dialog.Execute(project.getTreeFontName(), project.getTreeFontSize(), project.getTreeFontColor(),
                 project.getTreeFontBold(), project.getTreeFontItalic(), project.getTreeColor());
  if (!dialog.getAccepted()) return;
  QString name;
  int size = 0, bold = 0, italic = 0;
  TColor colour = 0, back = 0;
  dialog.getValues(name, size, colour, bold, italic, back);
  project.setTreeFontName(name);
  project.setTreeFontSize(size);
  project.setTreeFontColor(colour);
  project.setTreeFontBold(bold);
  project.setTreeFontItalic(italic);
  project.setTreeColor(back);
  ApplyTreeLook(tree, project);
  project.setModified(true);
}
