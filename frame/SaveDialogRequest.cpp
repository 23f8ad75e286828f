#include "frame/SaveDialogRequest.h"

#include <QFileInfo>

#include "frame/Messages.h"

bool ChooseFileToWrite(const SaveDialogRequest& request,
                       const std::function<bool(const SaveDialogRequest&, QString&)>& choose, QString& fileName,
                       const std::function<QString(const QString&)>& written) {
  QString chosen;
  if (!choose || !choose(request, chosen)) return false;
  const QString target = written ? written(chosen) : chosen;
  const QFileInfo info(target);
  if ((info.exists() || info.isSymLink()) && !AskOverwrite(request.title, target)) return false;
  fileName = target;
  return true;
}
