#pragma once
// The diagram settings and the save dialog as both model sides open them.
#include <QString>
#include <cstdint>

#include "frame/SaveDialogRequest.h"
#include "platform/Colors.h"

class QWidget;

// The diagram settings dialog; true after OK with the chosen values.
bool RunDiagrammEinst(QWidget* parent, TColor& color, std::int32_t& width, std::int32_t& height);
// The save dialog for the request; true with the chosen name.
bool RunSaveDialog(QWidget* parent, const SaveDialogRequest& request, QString& fileName);
