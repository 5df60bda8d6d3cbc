#pragma once
// The bar combo box whose list is the items of a lookup, drawn with
// captions, ids, glyphs or pictures by its display style; one box per place
// the item is shown, each a client of the lookup.
#include <QWidgetAction>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "records/gui/controls/look_up_combo.h"

namespace hqz {

class TBarItem;

// The box of one place: the picture width by the bar combo's rule, and a
// list at least as wide as its widest row.
class TQkdxBarLookupComboControl : public TLookUpComboBox0 {
  Q_OBJECT
 public:
  explicit TQkdxBarLookupComboControl(QWidget* parent = nullptr);
  // PictureWidth when positive, else the display style's default (the
  // lookup's own width is not asked).
  int32_t GetPictureWidth() const override;
  // Grows to the widest row text + picture width + 8 when there are
  // pictures; never shrinks.
  int DropDownWidth = 0;
  void showPopup() override;
  // Told the typed text when the editor loses the focus without Escape held.
  std::function<void(const std::string& text)> OnCommitText;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool escapeHeld_ = false;
};

class TQkdxBarLookupCombo : public QWidgetAction {
  Q_OBJECT
 public:
  explicit TQkdxBarLookupCombo(TBarItem& item, QObject* parent = nullptr);
  ~TQkdxBarLookupCombo() override;

  TBarItem& Item() const { return *item_; }
  TCustomLookUp* LookUp() const { return lookUp_; }
  // Every box leaves the old lookup and shows the new one's items.
  void SetLookUp(TCustomLookUp* lookUp);
  TDisplayStyle DisplayStyle() const { return displayStyle_; }
  void SetDisplayStyle(TDisplayStyle style);
  int32_t PictureWidth() const { return pictureWidth_; }
  void SetPictureWidth(int32_t width);
  int32_t GetPictureWidth() const;
  // The row text of the display style: caption without "&" marks, IdStr, or
  // the Id (empty for none); empty outside the lookup.
  std::string ItemText(int32_t index) const;
  // The rows' height; 0: the text's.
  int32_t ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int32_t height);
  int32_t ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int32_t index);
  // The row texts in lookup order, as the boxes list them.
  QStringList Items() const;
  // The combo's text (engine text): set, or typed into a box and committed.
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);

 protected:
  QWidget* createWidget(QWidget* parent) override;

 private:
  void Apply(TQkdxBarLookupComboControl& box) const;

  TBarItem* item_;
  // The item's own list, never shown: the rows every box gets.
  std::unique_ptr<TQkdxBarLookupComboControl> list_;
  TCustomLookUp* lookUp_ = nullptr;  // not owned
  TDisplayStyle displayStyle_ = dsCaption;
  int32_t pictureWidth_ = 0;
  int32_t itemIndex_ = -1;
  int32_t itemHeight_ = 0;
  std::string text_;
};

}  // namespace hqz
