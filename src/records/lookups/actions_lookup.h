#pragma once
// The lookup of an action list's actions: one item per contained action, its
// caption, hint, image and enabled state taken from the action each time.
// Actions are the shell's; they reach the lookup through ILookUpAction.
#include <cstdint>
#include <memory>
#include <vector>

#include "records/lookups/generated_lookups.h"

namespace hqz {

class TActionsLookUp;
class TImageList;

// What the lookup needs of an action. Implemented by action components.
class ILookUpAction {
 public:
  virtual std::string ActionCaption() const = 0;
  virtual std::string ActionHint() const = 0;
  virtual bool ActionEnabled() const = 0;
  virtual bool ActionVisible() const = 0;
  // The action brings its state up to date.
  virtual void ActionUpdate() = 0;
  virtual void ActionExecute() = 0;
  // The image list of its action list (none) and its image there (-1: none).
  virtual const TImageList* ActionImages() const = 0;
  virtual int32_t ActionImageIndex() const = 0;

 protected:
  ~ILookUpAction() = default;
};

// Holds one action for an actions lookup.
class TActionContainer : public TComponent {
  HQZ_CLASS(TActionContainer)
 public:
  TActionContainer() = default;
  // Leaves its lookup.
  ~TActionContainer() override;
  // An action component that implements ILookUpAction (not owned); a
  // component that does not counts as none.
  TComponent* GetAction() const { return action_; }
  void SetAction(TComponent* action);
  ILookUpAction* Action() const;
  TActionsLookUp* GetParentLookUp() const { return lookUp_; }
  // Joins the lookup (once); null leaves it.
  void SetParentLookUp(TActionsLookUp* lookUp);
  // The Enabled state last recorded for its item.
  bool RecordedEnabled = false;

 protected:
  void Notification(TComponent* component) override;

 private:
  friend class TActionsLookUp;
  TComponent* action_ = nullptr;      // not owned
  TActionsLookUp* lookUp_ = nullptr;  // not owned
};

class TActionsLookUp : public TCustomLookUp2 {
  HQZ_CLASS(TActionsLookUp)
 public:
  TActionsLookUp() = default;
  // Frees its containers.
  ~TActionsLookUp() override;
  int32_t Count() const override { return static_cast<int32_t>(containers_.size()); }
  int32_t ContainerCount() const { return Count(); }
  TActionContainer* Container(int32_t index) const;
  // A new container owned by the lookup, joined to it.
  TActionContainer* AddContainer(TComponent* action);
  // Frees every container and notifies.
  void Clear() override;
  // Executes the action of item Index (a choice in a list).
  void ExecuteItem(int32_t index);

 protected:
  void FillItem(int32_t index, TLookUpItemId64& item) const override;
  void Notification(TComponent* component) override;

 private:
  friend class TActionContainer;
  void Join(TActionContainer* container);
  void Leave(TActionContainer* container);
  std::vector<TActionContainer*> containers_;  // in joining order; not owned
  std::vector<std::unique_ptr<TActionContainer>> own_;
};

}  // namespace hqz
