#pragma once
// Item windows owned by a component (a catalogue): the component keeps its
// windows in a TOwnedFormsCollection, finds them by form id and frees them
// with itself. A window leaves its owner's collection when it goes.
#include <cstdint>
#include <vector>

#include "core/base/exception.h"
#include "core/objects/component.h"
#include "shell/gui/base_form.h"

namespace hqz {

// "Wrong OwnerObject type": an owner that keeps no owned windows.
HQZ_EXCEPTION(EFormOwnerError, Exception);

class TOwnedForm;
class TOwnedFormsCollection;

class TOwnedFormsComponent : public TComponent {
 public:
  // Its windows go with its collection (the collection frees them).
  ~TOwnedFormsComponent() override = default;
  // The component's windows; none in the base (catalogues keep theirs).
  virtual TOwnedFormsCollection* GetOwnedFormsCollection() { return nullptr; }
  // The first window of that form id; none without a collection or such a window.
  TOwnedForm* FindOwnedForm(int32_t formId);
  void FreeOwnedForms();
};

class TOwnedForm : public TdxBar_Form {
  Q_OBJECT
 public:
  // OwnerObject: none, or a TOwnedFormsComponent (else EFormOwnerError).
  TOwnedForm(QWidget* parent, int32_t formId, TComponent* ownerObject);
  // Leaves its owner's collection first.
  ~TOwnedForm() override;

  int32_t FormId = 0;
  TOwnedFormsComponent* OwnerObject() const { return ownerObject_; }
  // No change for the same owner. Another owner that keeps no windows
  // raises EFormOwnerError and the window stays with its owner; otherwise
  // the window leaves the old owner's collection and joins the new one's.
  void SetOwnerObject(TComponent* owner);

 private:
  friend class TOwnedFormsCollection;
  TOwnedFormsComponent* ownerObject_ = nullptr;  // not owned
};

// The windows of one owner component; it owns them: clearing it, and its end, free them.
class TOwnedFormsCollection {
 public:
  // EFormOwnerError for an owner that is not a TOwnedFormsComponent.
  explicit TOwnedFormsCollection(TComponent* owner);
  ~TOwnedFormsCollection();
  TOwnedFormsCollection(const TOwnedFormsCollection&) = delete;
  TOwnedFormsCollection& operator=(const TOwnedFormsCollection&) = delete;

  TOwnedFormsComponent* Owner() const { return owner_; }
  int32_t Count() const { return static_cast<int32_t>(forms_.size()); }
  TOwnedForm* At(int32_t index) const { return forms_.at(static_cast<size_t>(index)); }
  // Appends a window not yet listed; the list's owner becomes its owner
  // (it leaves the collection of another owner first).
  void AddForm(TOwnedForm* form);
  // The window leaves the list, without owner, and is not freed.
  void RemoveForm(TOwnedForm* form);
  // Frees every window of the list.
  void Clear();

 private:
  TOwnedFormsComponent* owner_;     // not owned
  std::vector<TOwnedForm*> forms_;  // owned
};

}  // namespace hqz
