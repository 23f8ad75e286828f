#pragma once
// The observer pair through which the recent-file list tells every window that shows it about
// a change.
#include <QString>
#include <vector>

class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void update() = 0;
};

// Up to 1000 observers, told in the order in which they registered.
class CObserver {
 public:
  static constexpr int kMaxMembers = 1000;

  explicit CObserver(const QString& name) : Name(name) {}
  // A nil observer is reported; with 1000 registered the call does nothing.
  void addMember(IObserver* observer);
  // Removes the first registration of the observer; an unknown one changes nothing.
  void removeMember(IObserver* observer);
  void notify();

  int getCount() const { return static_cast<int>(Members.size()); }
  const QString& getName() const { return Name; }

 private:
  QString Name;
  std::vector<IObserver*> Members;
};
