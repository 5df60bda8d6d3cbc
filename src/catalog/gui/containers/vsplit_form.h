#pragma once
// Windows with a left part and a right area split by a splitter, whose
// width is kept under the window's settings key ("LeftListWidth").
#include <string>

#include "shell/gui/base_form.h"

class QFrame;
class QSplitter;

namespace hqz {

// The settings key of a split window: SettingsName when set; else the
// form's name prefixed by the names of its owners (TdxBar_Form::OwnerForm),
// outermost first, each followed by ".".
std::string SplitFormSettingsKey(const TdxBar_Form& form, const std::string& settingsName);

class TF_CustomVSplitForm : public TdxBar_Form {
  Q_OBJECT
 public:
  explicit TF_CustomVSplitForm(QWidget* parent = nullptr);
  // Saves the split layout when it was loaded.
  ~TF_CustomVSplitForm() override;

  QFrame* Panel1() const { return panel1_; }
  QFrame* P_Left() const { return left_; }
  QSplitter* cxS_Left() const { return splitter_; }
  QFrame* P_Right() const { return right_; }

  std::string SettingsName;
  std::string SettingsKey() const { return SplitFormSettingsKey(*this, SettingsName); }

  void SetContentVisible(bool visible) override;

 protected:
  // P_Left takes "LeftListWidth" (default its current width).
  virtual void LoadSplitLayout();
  // "LeftListWidth" gets P_Left's width when positive.
  virtual void SaveSplitLayout();
  // The layouts are read when the window is first shown (its name and
  // owners are known by then).
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool SplitLayoutLoaded() const { return splitLoaded_; }

 private:
  QFrame* panel1_;
  QFrame* left_;
  QSplitter* splitter_;
  QFrame* right_;
  int leftWidth_ = 0;
  bool splitLoaded_ = false;
};

}  // namespace hqz
