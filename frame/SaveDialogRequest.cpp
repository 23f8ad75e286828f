/*
 * Runs the caller's save dialog, adds the default extension to the chosen name, and asks before
 * replacing an existing file; any refusal gives false and leaves fileName untouched.
 */
#include "frame/SaveDialogRequest.h"

#include <QFileInfo>

#include "frame/Helpers.h"
#include "frame/Messages.h"

bool ChooseFileToWrite(const SaveDialogRequest& request,
                       const std::function<bool(const SaveDialogRequest&, QString&)>& choose, QString& fileName) {
  QString chosen;
  if (!choose || !choose(request, chosen)) return false;
  const QString target = SaveAsFileName(chosen, request.defaultExt);
  const QFileInfo info(target);
  // isSymLink also catches a link whose target is missing, which exists() reports as absent.
  if ((info.exists() || info.isSymLink()) && !AskOverwrite(request.title, target)) return false;
  fileName = target;
  return true;
}
