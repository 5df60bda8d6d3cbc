#pragma once
// Named components with an owner. Data modules, windows, records, fields and
// lookups are components: an owner holds its components and frees them with
// itself, finds them by name, and a component's name joined to its owner's
// gives the paths from which view-format links and global ids are formed.
// Those paths are stored in files as CRC-32 values, so a name is kept byte
// for byte as given.
//
// A component that refers to another one it does not own asks for a free
// notification: when either of the two goes away, the other one's
// Notification is called with it, so that no reference outlives its target.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/objects/streamable.h"
#include "core/text/text_compare.h"

namespace hqz {

class TComponent : public TStreamableObject {
  HQZ_CLASS(TComponent)
 public:
  // Name and Tag.
  static void Publish(TPropertyTable& t);

  TComponent() = default;
  // Sends the free notifications, then frees the owned components, the last first.
  ~TComponent() override;

  const std::string& Name() const { return name_; }
  // Raises EComponentError when another component of the same owner has the
  // name (compared without case); empty names may repeat.
  void SetName(const std::string& name);
  int32_t Tag() const { return tag_; }
  void SetTag(int32_t tag) { tag_ = tag; }

  // Null for a component that nobody owns.
  TComponent* Owner() const { return owner_; }

  // ---- owned components ----
  // Takes Component over (it must have no owner); its name must be free
  // among the owned components (EComponentError, and Component is freed).
  template <class T>
  T* InsertComponent(std::unique_ptr<T> component) {
    T* raw = component.get();
    Adopt(std::unique_ptr<TComponent>(component.release()));
    return raw;
  }
  // A new component of class T named Name, owned by this one.
  template <class T, class... Args>
  T* CreateComponent(const std::string& name, Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->SetName(name);
    return InsertComponent(std::move(component));
  }
  // Gives an owned component back to the caller; null when not owned here.
  std::unique_ptr<TComponent> RemoveComponent(TComponent* component);
  // Frees an owned component (nothing for one owned elsewhere).
  void FreeComponent(TComponent* component);
  int32_t ComponentCount() const { return static_cast<int32_t>(components_.size()); }
  // Raises EListError outside 0..ComponentCount - 1.
  TComponent* Components(int32_t index) const;
  // The owned component of that name, compared without case; null for an
  // empty name or none.
  TComponent* FindComponent(std::string_view name) const;

  // ---- free notification ----
  // Component's Notification is called with this one when this one goes
  // away, and this one's with Component when Component goes away.
  void FreeNotification(TComponent* component);
  // Ends both directions of a free notification.
  void RemoveFreeNotification(TComponent* component);
  // True from the start of the destructor on.
  bool Destroying() const { return destroying_; }

  // ---- paths ----
  // The owner's name, "." and the name; the name alone without owner.
  std::string QualifiedName() const;
  // The owner's class name immediately followed by the name; the name alone
  // without owner. Its CRC-32 is a global id (fields, error items).
  std::string GlobalName() const;

  // A window that other components live on; the windows of the gui say yes.
  virtual bool IsForm() const { return false; }

 protected:
  // Component is going away (a free notification); clear every reference to it.
  virtual void Notification(TComponent* /*component*/) {}

 private:
  void Adopt(std::unique_ptr<TComponent> component);
  // EComponentError when a component other than Component has the name.
  void CheckNameFree(const TComponent* component, const std::string& name) const;
  // The owned component of that name, compared without case.
  TComponent* Named(std::string_view name) const;
  void DropFreeNotify(TComponent* component);

  std::string name_;
  int32_t tag_ = 0;
  TComponent* owner_ = nullptr;                       // not owned
  std::vector<std::unique_ptr<TComponent>> components_;
  // The owned components of non-empty names, each keyed by a view of its own
  // name compared without case: owners of thousands of components find and
  // check names without a scan, and no key is an upper-case copy.
  std::unordered_map<std::string_view, TComponent*, TAnsiNoCaseHash, TAnsiNoCaseEqual> byName_;
  std::vector<TComponent*> freeNotifies_;             // not owned; each in the other's list too
  bool destroying_ = false;
};

// The first owner of Component, going outwards, that is a form; null when
// there is none.
TComponent* OwnerForm(const TComponent& component);

}  // namespace hqz
