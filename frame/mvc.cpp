#include "frame/mvc.h"

#include <algorithm>

#include "frame/Messages.h"

void CObserver::addMember(IObserver* observer) {
  if (getCount() >= kMaxMembers) return;
  if (!observer) {
    ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Fehler in Modul mvc, Methode addMember"));
    return;
  }
  Members.push_back(observer);
}

void CObserver::removeMember(IObserver* observer) {
  const auto it = std::find(Members.begin(), Members.end(), observer);
  if (it != Members.end()) Members.erase(it);
}

void CObserver::notify() {
  // By index: an observer may leave the list while it is told.
  for (std::size_t i = 0; i < Members.size(); ++i) Members[i]->update();
}
