#pragma once
// The program's basic controls over Qt's panel, group box, label, list box,
// combo box and tool button: captions and items drawn with the "!" markup,
// the program-wide tooltip switch, F1 help from the control's hint, the flat
// selection style of lists, read-only combo boxes, labels with dotted
// leaders and line spacing, a speed button that reports its life, and an
// image list whose notifications an update holds back.
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QToolButton>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/drawing/canvas.h"
#include "core/drawing/image_list.h"
#include "records/lookups/lookup.h"

namespace hqz {

class TQtCanvas;

enum TQKItemStyle : uint8_t { isDefault, isStand, isFlat };
enum class TQKBorderStyle : uint8_t { bsNone, bsSingle, bsFlat };
enum TAddDotsStyle : uint8_t { adsNo, adsDots };
enum TSpeedButtonPaintMode : uint8_t { sbpm_Standard, sbpm_FlatWithBorder };
enum TPanelBevel : uint8_t { bvNone, bvLowered, bvRaised };

// Whether a list of the style draws flat (isDefault: the program's default
// item style).
bool ItemStyleFlat(TQKItemStyle style);
// A tooltip event that the program's tooltip switch refuses (consumed).
bool HintRefused(QEvent* event);
// F1 on the widget: its hint's help part in a help box; whether it was shown.
bool WidgetF1Hint(QWidget& widget);
// The same for a control that keeps its hint itself (its tooltip may be off).
bool WidgetF1Hint(QWidget& widget, const std::string& hint);
// The marked-up text with each tab replaced by the blanks that reach the next
// tab stop (every TabWidth pixels from the text's start, as measured on the
// canvas); a tab stop width of 0 or less makes a tab one blank.
std::string ExpandTabs(TCanvas& canvas, std::string_view text, int tabWidth);

class TQKPanel0 : public QFrame {
  Q_OBJECT
 public:
  explicit TQKPanel0(QWidget* parent = nullptr);
  std::string Caption;
  TLookUpAlignment Alignment = laCenter;
  TPanelBevel BevelOuter = bvRaised;
  TPanelBevel BevelInner = bvNone;
  int BevelWidth = 1;
  int BorderWidth = 0;
  TColor Color = SysColorOf(15);
  TColor FontColor = clBlack;  // of the caption

 protected:
  static constexpr TColor SysColorOf(int index) { return clSystemColor | index; }
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

class TQKPanel : public TQKPanel0 {
  Q_OBJECT
 public:
  using TQKPanel0::TQKPanel0;
};

class TCustomQKGroupBox : public QWidget {
  Q_OBJECT
 public:
  explicit TCustomQKGroupBox(QWidget* parent = nullptr);
  std::string Caption;
  bool Ctl3D = true;
  // Paints the group box on the canvas (the widget's painting; tests paint on a recording canvas).
  void DrawGroupBox(TCanvas& canvas);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The row the frame starts on: half the height of the text "0".
  virtual int FrameTop(TCanvas& canvas) const;
};

class TQKGroupBox : public TCustomQKGroupBox {
  Q_OBJECT
 public:
  using TCustomQKGroupBox::TCustomQKGroupBox;
};

class TCustomQKLabel : public QWidget {
  Q_OBJECT
 public:
  explicit TCustomQKLabel(QWidget* parent = nullptr);
  std::string Caption;
  TLookUpAlignment Alignment = laLeftJustify;
  bool AutoSize = true;
  bool ShowAccelChar = true;
  TAddDotsStyle GetAddDotsStyle() const { return addDotsStyle_; }
  void SetAddDotsStyle(TAddDotsStyle style);
  double GetLineSpaceing() const { return lineSpaceing_; }
  // 0 or less: 1; below 0.1: 0.1.
  void SetLineSpaceing(double spacing);
  // Paints the label on the canvas (the widget's painting; tests paint on a recording canvas).
  void DrawLabel(TCanvas& canvas);
  // The label's text measured as it is drawn.
  TRect MeasureText(TCanvas& canvas);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string TextToDraw(bool measuring) const;
  TAddDotsStyle addDotsStyle_ = adsNo;
  double lineSpaceing_ = 1.0;
  int textOffset_;
};

class TQKLabel : public TCustomQKLabel {
  Q_OBJECT
 public:
  using TCustomQKLabel::TCustomQKLabel;
};

// Owner-drawn rows of the list and combo boxes: the delegate asks the control.
class IQKItemPainter {
 public:
  virtual void DrawQKItem(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) = 0;
  virtual int32_t QKItemHeight(int32_t index) = 0;

 protected:
  ~IQKItemPainter() = default;
};

using TQKDrawItemEvent = std::function<void(QWidget& control, int32_t index, const TRect& rect, TOwnerDrawState state)>;

class TQKCustomListBox : public QListWidget, public IQKItemPainter {
  Q_OBJECT
 public:
  explicit TQKCustomListBox(QWidget* parent = nullptr);
  TQKItemStyle GetStyleEx() const { return styleEx_; }
  void SetStyleEx(TQKItemStyle style);
  int32_t ItemHeight = 0;  // 0: the text's height
  TQKDrawItemEvent OnDrawItem;
  // True when an item is selected; else, with showMessage, the error box of
  // an empty field and the focus to the list.
  bool CheckItemSelected(bool showMessage);
  void DrawQKItem(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) override;
  int32_t QKItemHeight(int32_t index) override;
  // The canvas the list paints its rows on while OnDrawItem runs.
  TCanvas* ItemCanvas() const { return itemCanvas_; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Paints row Index with the style's colours (the base: its text with markup).
  virtual void DrawRow(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state);

 private:
  TQKItemStyle styleEx_ = isDefault;
  TCanvas* itemCanvas_ = nullptr;  // not owned
};

class TQKListBox : public TQKCustomListBox {
  Q_OBJECT
 public:
  using TQKCustomListBox::TQKCustomListBox;
};

class TQKCustomComboBox : public QComboBox, public IQKItemPainter {
  Q_OBJECT
 public:
  explicit TQKCustomComboBox(QWidget* parent = nullptr);
  TQKItemStyle GetStyleEx() const { return styleEx_; }
  void SetStyleEx(TQKItemStyle style);
  bool GetReadOnly() const { return readOnly_; }
  // Read-only disables the control, which then paints its choice as enabled.
  void SetReadOnly(bool on);
  TQKBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TQKBorderStyle style);
  bool AcceptsInput() const { return !readOnly_ && isEnabled(); }
  bool Edited() const { return edited_; }
  void ClearEdited() { edited_ = false; }
  bool F1Help = true;
  int32_t ItemHeight = 0;  // 0: the text's height
  TQKDrawItemEvent OnDrawItem;
  bool CheckItemSelected(bool showMessage);
  void DrawQKItem(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) override;
  int32_t QKItemHeight(int32_t index) override;
  TCanvas* ItemCanvas() const { return itemCanvas_; }
  // The popup's list and its delegate, which paints the rows as DrawQKItem.
  // The list is built when first asked for or opened, so a combo box that
  // never opens costs no popup; these hide QComboBox's, which would build it
  // without the program's delegate.
  QAbstractItemView* view() const;
  QAbstractItemDelegate* itemDelegate() const;
  void showPopup() override;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  virtual void DrawRow(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state);
  // The text the face shows while no item is selected.
  std::string shownText_;

 private:
  TQKItemStyle styleEx_ = isDefault;
  bool readOnly_ = false;
  TQKBorderStyle borderStyle_ = TQKBorderStyle::bsSingle;
  bool edited_ = false;
  TCanvas* itemCanvas_ = nullptr;  // not owned
  mutable bool delegateSet_ = false;
};

class TQKComboBox : public TQKCustomComboBox {
  Q_OBJECT
 public:
  using TQKCustomComboBox::TQKCustomComboBox;
};

// Types of OnControlEvent.
inline constexpr int kControlShown = 0;
inline constexpr int kControlHidden = 1;
inline constexpr int kControlDestroying = 2;
inline constexpr int kControlClicked = 3;
using TControlEvent = std::function<void(QWidget* sender, int eventType)>;

class TQKSpeedButton : public QToolButton {
  Q_OBJECT
 public:
  explicit TQKSpeedButton(QWidget* parent = nullptr);
  ~TQKSpeedButton() override;
  TSpeedButtonPaintMode PaintMode = sbpm_Standard;
  TControlEvent OnControlEvent;
  // A flat button in sbpm_FlatWithBorder that is up shows a raised edge.
  bool ShowsEdge() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
};

// The program's image list: it passes its change notifications (OnChange)
// on only while it is not being updated.
class TQKImageList : public TImageList {
 public:
  using TImageList::TImageList;
  bool Updating() const { return updating_; }
  void BeginUpdate() { updating_ = true; }
  // Ends the update with one notification, so that clients show what changed.
  void EndUpdate();

 protected:
  void Change() override;

 private:
  bool updating_ = false;
};

}  // namespace hqz
