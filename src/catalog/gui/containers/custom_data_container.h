#pragma once
// The tabbed data container: several program windows behind a tab set at
// the bottom (or top), one shown at a time, with OK, Cancel and Help below.
// It hosts the windows without owning them. The project's global data
// window derives from it.
#include <QPointer>
#include <vector>

#include "shell/gui/base_form.h"

class QPushButton;

namespace hqz {

class TQKNotebook;
class TQKTabSetExt;
class TStreamableObject;

class TF_CustomDataContainer : public TdxBar_Form {
  Q_OBJECT
 public:
  explicit TF_CustomDataContainer(QWidget* parent = nullptr);
  ~TF_CustomDataContainer() override;

  TQKTabSetExt* QKTabSet() const { return tabSet_; }
  QPushButton* Btn_Ok() const { return ok_; }
  QPushButton* Btn_Cancel() const { return cancel_; }
  QPushButton* Btn_Help() const { return help_; }
  // The pages that hold the windows; none: the windows are children of the
  // container. Not owned.
  TQKNotebook* Notebook() const;
  void SetNotebook(TQKNotebook* notebook);

  // Inserts Window at Index (appends for a negative one), borderless, and
  // hosts it: on the notebook page of that index, else in the container's
  // area above (or below) the tab set.
  void AddWindow(TdxBar_Form* window, int32_t index);
  int32_t WindowCount() const { return static_cast<int32_t>(windows_.size()); }
  TdxBar_Form* WindowAt(int32_t index) const;
  // The window of the tab index; none for an index outside the list.
  TdxBar_Form* ActiveWindow() const;

  // An object to show (not owned); shown at once when the container is visible.
  void SetPendingObject(TStreamableObject* object);
  TStreamableObject* PendingObject() const { return pending_; }

  // The container takes over its windows' minimum sizes, then tells its owner.
  void NotifyOwnerForm() override;

  // While set, tab changes are refused (the form is being loaded).
  bool Loading = false;

 protected:
  // Shows the pending object; nothing in the base.
  virtual void ShowPendingObject(TStreamableObject* object);
  // A tab change brought Window to the front; nothing in the base.
  virtual void TabWindowShown(TdxBar_Form& window);

  // The tab set's change rule: refused while loading or beyond the list.
  void QKTabSetChange(int32_t newTab, bool& allowChange);
  // The minimum size taken over from the hosted windows (whose own
  // minimums are cleared), never below the container's current one.
  void TakeOverMinimumSizes();

  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceWindow(TdxBar_Form& window);
  void PlaceControls();

  TQKTabSetExt* tabSet_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QPushButton* help_;
  QPointer<TQKNotebook> notebook_;
  std::vector<QPointer<TdxBar_Form>> windows_;
  QPointer<TdxBar_Form> shown_;
  TStreamableObject* pending_ = nullptr;
};

}  // namespace hqz
