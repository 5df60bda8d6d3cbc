#pragma once
// The base of every catalogue item form: a window owned by its catalogue
// (kept beside the window, since a catalogue keeps no window collection of
// its own) that the catalogue modules see as TCustomCatItemForm0. It holds
// the display mode the module gives, the item-selection handler the module
// calls, and the item's documents window while one is open.
//
// Windows that ask a catalogue for an item form pass a TItemFormOwner as
// the sender: the new form becomes a child of that owner's widget.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "catalog/modules/cat_module_hooks.h"
#include "core/objects/component.h"
#include "shell/gui/owned_forms.h"

namespace hqz {

class TObjectCollection;

// The sender a window hands to a catalogue's form request: the widget that
// the item form is made for (not owned; forgotten when it goes).
class TItemFormOwner : public TComponent {
 public:
  explicit TItemFormOwner(QWidget* window) : window_(window) {}
  QWidget* Window() const { return window_; }

 private:
  QPointer<QWidget> window_;
};

// The widget an item form is made for: the window of a TItemFormOwner,
// null for any other sender.
QWidget* ItemFormParent(TComponent* sender);

// The list of an item's documents, shown on an item form's documentation
// page. The documentation catalogue's windows provide it; until they are
// installed item forms have no documents window and the page stays empty.
class ICatDocItemsWindow {
 public:
  virtual ~ICatDocItemsWindow() = default;
  virtual QWidget* Widget() = 0;
  // Docs: the item's documents (not owned; null for none).
  virtual void SetDocItems(TObjectCollection* docs) = 0;
};

struct TCatItemFormHooks {
  // Makes the documents window on Parent (owned by Parent); none: no window.
  std::function<ICatDocItemsWindow*(QWidget* parent)> MakeDocItemsWindow;
};
TCatItemFormHooks& CatItemFormHooks();

class TCatItemForm : public TOwnedForm, public TCustomCatItemForm0 {
  Q_OBJECT
 public:
  TCatItemForm(QWidget* parent, TCustomCat* cat, int32_t formId = 0);
  ~TCatItemForm() override;

  // The catalogue the form belongs to; null when it has gone or none was given.
  TCustomCat* GetCat() const;
  void SetCat(TCustomCat* cat);

  void SetDisplayMode(TCatDisplayMode mode) override;
  TCatDisplayMode DisplayMode() const { return displayMode_; }

  // The documents window; made once on the first call when the hook gives one.
  ICatDocItemsWindow* DocItemsWindow() const { return docItems_; }
  ICatDocItemsWindow* EnsureDocItemsWindow(QWidget* parent);
  // The documents of Item (none for null) into the documents window, when there is one.
  void GiveDocItems(const TCatItem* item);

  // The layout of the form's controls; nothing in the base.
  virtual void ArrangeItemForm() {}

 protected:
  // The documents window closes first.
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TCustomCat* cat_ = nullptr;  // not owned
  std::weak_ptr<const void> catAlive_;
  TCatDisplayMode displayMode_ = cdmViewItems;
  ICatDocItemsWindow* docItems_ = nullptr;  // a child widget's interface
};

// A control's designed hint ("short|long" as the program's hints take it):
// the normal hint of an edit or memo, the tooltip of any other control.
void SetDesignedHint(QWidget& control, const std::string& hint);

// A control of the form named as the window description names it.
template <class T>
T* NewControl(QWidget* parent, const char* name, const std::string& hint = {}) {
  auto* control = new T(parent);
  control->setObjectName(name);
  if (!hint.empty()) SetDesignedHint(*control, hint);
  return control;
}

// The form a catalogue's OnItemSelChange reaches: a TCatItemForm as item
// form; null for other kinds.
TCatItemForm* AsCatItemForm(TCustomCatItemForm0* form);

}  // namespace hqz
