#pragma once
// A lookup shown through the program's combo box and list box: the string
// lists hold the item captions and every row is painted with the item's
// glyph or picture and text under a display style. The combo box can end
// its list with the edit entry that opens the lookup's list editor.
#include <cstdint>
#include <memory>
#include <string>

#include "records/gui/controls/qk_controls.h"
#include "records/lookups/lookup.h"

namespace hqz {

class TLookUpControlLink;

class TCustomLookUpComboBox : public TQKCustomComboBox, public ILookUpItemControl {
  Q_OBJECT
 public:
  explicit TCustomLookUpComboBox(QWidget* parent = nullptr);
  bool IsLookUpList() const override { return false; }

  virtual void SetAddEditItem(bool /*on*/) {}
  virtual bool GetAddEditItem() const { return false; }
  TDisplayStyle GetDisplayStyle() const { return displayStyle_; }
  void SetDisplayStyle(TDisplayStyle style);
  TLookUpAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TLookUpAlignment alignment);
  int32_t PictureWidth = 0;
  // Read by the field-bound combo: open the field's pull-down.
  bool LookUpDropDown = true;
  // The stored width when above 0; else 30 for picture styles, 16 for glyph styles, 0.
  virtual int32_t GetPictureWidth() const;

  virtual int32_t Count() const { return 0; }
  std::string DisplayText(int32_t index) const;
  virtual std::string Caption(int32_t index) const;
  virtual std::string Hint(int32_t index) const;
  virtual const TBitmap* Glyph(int32_t index) const;
  virtual TItemPicture Picture(int32_t index) const { return {nullptr, Glyph(index)}; }
  virtual std::string IdStr(int32_t /*index*/) const { return {}; }
  virtual int32_t Id(int32_t /*index*/) const { return -2147483647; }
  virtual bool ItemEnabled(int32_t /*index*/) const { return true; }
  virtual void EditItems() {}

  // The strings anew from the items (and the edit entry), the shown text kept.
  void RefillStrings();
  // The text a pop-up or pull-down chose: selected as if the user had.
  void SetChosenText(TStreamableObject* sender, const std::string& newText, const std::string& textPrefix);
  // The shown text, also when no string has it.
  std::string Text() const;
  // Selects the string equal to the text (none when absent) and shows the text.
  void SetText(const std::string& text);
  const std::string& LastText() const { return lastText_; }

  void showPopup() override;

 protected:
  // The closed face (odComboBoxEdit) shows FaceText and FaceGlyph, a row of
  // the list its item's own.
  void DrawRow(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) override;
  virtual std::string FaceText(int32_t index) const { return DisplayText(index); }
  virtual const TBitmap* FaceGlyph(int32_t index) const { return Glyph(index); }
  std::string lastText_;

 private:
  void Changed(int index);
  TDisplayStyle displayStyle_ = dsCaption;
  TLookUpAlignment alignment_ = laLeftJustify;
  bool refilling_ = false;
};

class TLookUpComboBox0 : public TCustomLookUpComboBox {
  Q_OBJECT
 public:
  explicit TLookUpComboBox0(QWidget* parent = nullptr);
  ~TLookUpComboBox0() override;
  TCustomLookUp* LookUp() const;
  // Leaves the old lookup's clients, joins the new one's and refills (also
  // when the lookup is the same).
  void SetLookUp(TCustomLookUp* lookUp);

  bool GetAddEditItem() const override;
  int32_t GetPictureWidth() const override;
  int32_t Count() const override;
  std::string Caption(int32_t index) const override;
  std::string Hint(int32_t index) const override;
  const TBitmap* Glyph(int32_t index) const override;
  TItemPicture Picture(int32_t index) const override;
  std::string IdStr(int32_t index) const override;
  int32_t Id(int32_t index) const override;
  bool ItemEnabled(int32_t index) const override;
  void EditItems() override;
  void DrawQKItem(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) override;
  int32_t QKItemHeight(int32_t index) override;

 private:
  TCustomLookUpItem* ItemAt(int32_t index) const;
  std::unique_ptr<TLookUpControlLink> link_;
};

class TLookUpComboBox : public TLookUpComboBox0 {
  Q_OBJECT
 public:
  using TLookUpComboBox0::TLookUpComboBox0;
};

class TCustomLookUpListBox : public TQKCustomListBox, public ILookUpItemControl {
  Q_OBJECT
 public:
  explicit TCustomLookUpListBox(QWidget* parent = nullptr);
  bool IsLookUpList() const override { return false; }
  TDisplayStyle GetDisplayStyle() const { return displayStyle_; }
  void SetDisplayStyle(TDisplayStyle style);
  TLookUpAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TLookUpAlignment alignment);
  int32_t PictureWidth = 0;
  virtual int32_t GetPictureWidth() const;
  // Rows in that many columns, of fixed height (0: one column).
  int32_t GetColumns() const { return columns_; }
  void SetColumns(int32_t columns);

  virtual int32_t Count() const { return 0; }
  virtual std::string Caption(int32_t /*index*/) const { return {}; }
  virtual std::string Hint(int32_t /*index*/) const { return {}; }
  virtual const TBitmap* Glyph(int32_t /*index*/) const { return nullptr; }
  virtual TItemPicture Picture(int32_t index) const { return {nullptr, Glyph(index)}; }
  virtual std::string IdStr(int32_t /*index*/) const { return {}; }
  virtual int32_t Id(int32_t /*index*/) const { return -2147483647; }
  virtual bool ItemEnabled(int32_t /*index*/) const { return true; }

  void RefillStrings();
  // The hint follows the mouse over the rows (the control had no hint of its own).
  bool HintFollows() const { return hintFollows_; }

 protected:
  void DrawRow(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TDisplayStyle displayStyle_ = dsCaption;
  TLookUpAlignment alignment_ = laLeftJustify;
  int32_t columns_ = 0;
  bool hintFollows_ = false;
};

class TLookUpListBox0 : public TCustomLookUpListBox {
  Q_OBJECT
 public:
  explicit TLookUpListBox0(QWidget* parent = nullptr);
  ~TLookUpListBox0() override;
  TCustomLookUp* LookUp() const;
  void SetLookUp(TCustomLookUp* lookUp);

  int32_t GetPictureWidth() const override;
  int32_t Count() const override;
  std::string Caption(int32_t index) const override;
  std::string Hint(int32_t index) const override;
  const TBitmap* Glyph(int32_t index) const override;
  TItemPicture Picture(int32_t index) const override;
  std::string IdStr(int32_t index) const override;
  int32_t Id(int32_t index) const override;
  bool ItemEnabled(int32_t index) const override;
  void DrawQKItem(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) override;
  int32_t QKItemHeight(int32_t index) override;

 private:
  TCustomLookUpItem* ItemAt(int32_t index) const;
  std::unique_ptr<TLookUpControlLink> link_;
};

class TLookUpListBox : public TLookUpListBox0 {
  Q_OBJECT
 public:
  using TLookUpListBox0::TLookUpListBox0;
};

}  // namespace hqz
