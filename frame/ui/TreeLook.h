#pragma once
// The object tree's font and colours as a project keeps them, for the panes of both model kinds.
class ProjectProperties;
class QTreeWidget;
class QWidget;

void ApplyTreeLook(QTreeWidget& tree, const ProjectProperties& project);
// The tree settings dialog; on OK the project takes the six values, the tree shows them and the
// project is marked modified.
void EditTreeLook(QWidget* parent, QTreeWidget& tree, ProjectProperties& project);
