/*
 * Measures, places and paints the program's hint window. ShowQKHint cuts the text at "|" and
 * passes it to ActivateHint, which stores the caption, picks a hint object, sizes the window and
 * shows it; paintEvent later draws from the stored caption and hint object. Measuring and painting
 * take the same three-way choice (hint object, "!" markup, plain text), so a change to one branch
 * needs its match in the other. Item hints go through one shared object, whose item and scale hold
 * until the next item hint overwrites them.
 */
#include "records/gui/controls/hint_window.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "core/base/core_globals.h"
#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "core/input/value_entry.h"
#include "core/messages/message_box.h"
#include "core/text/markup_text.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

constexpr char kItemMark = '\xA4';
constexpr TColor clInfoText = SysColor(23);
constexpr TColor clInfoBk = SysColor(24);
constexpr TColor clWindowFrame = SysColor(6);

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }

// A negative amount grows the rectangle: by -10, {10, 10, 120, 60} becomes {0, 0, 130, 70}.
TRect Shrunk(const TRect& r, int by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

}  // namespace

THintItemResolver& HintItemResolver() {
  static THintItemResolver resolver;
  return resolver;
}

// Both results are reset first, so they are defined on a false return too. With the marks around
// "AB%S2" the symbol is "AB" and the factor 2; with "AB" alone the factor stays at no value. A
// missing closing mark makes all the rest of the text the item part, and a lone mark gives true
// with an empty symbol.
bool ParseItemHint(std::string_view text, std::string& symbol, double& factor) {
  symbol.clear();
  factor = kNoValueFloat;
  if (text.empty() || text[0] != kItemMark || (text.size() > 1 && text[1] == kItemMark)) return false;
  const size_t close = text.find(kItemMark, 1);
  const std::string_view part = text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
  // Upper-cased for the search alone, so that "%s" counts as well. The position found is then used
  // in the original part, which relies on both having the same length.
  const std::string upper = AnsiUpperCase(part);
  const size_t mask = upper.find("%S");
  if (mask == std::string::npos) {
    symbol = part;
    return true;
  }
  symbol = part.substr(0, mask);
  // Held until the function returns: a malformed factor is an ordinary case here and just leaves
  // the factor at no value.
  const TMessageBoxesSwitch off(false);
  double value = 0;
  if (StrToFloatValue(TrimStr(part.substr(mask + 2)), value)) factor = value;
  return true;
}

bool ParseItemHint(std::string_view text) {
  std::string symbol;
  double factor = 0;
  return ParseItemHint(text, symbol, factor);
}

// ---- hint objects ----

void TCustomQKHint::SetScale(double scale) {
  if (!(scale >= 0)) scale = 1;  // negative, or not a number
  // Zero passes the test above and is raised to 0.001, for which PictureSize rounds 0.13 to 0.
  scale_ = std::clamp(scale, 0.001, 1000.0);
}

int TCustomQKHint::PictureSize() const { return Round(scale_ * 130); }

std::string TCatItemQKHint::HintText(std::string_view text) { return RemoveLinkMarkup(text); }

// Starts at half the maximum width and retries with a narrower limit. For 1920 the limits run 960,
// 768, 614 and so on; at scale 1 the picture takes 133 of each, so the first pass wraps the text
// at 827.
void TCatItemQKHint::CalcRect(TCanvas& canvas, int maxWidth, TRect& rect, std::string_view text) {
  const int size = PictureSize();
  textLimit_ = Round(maxWidth / 2.0);
  int w = 0, h = 0;
  for (;;) {
    w = h = 0;
    if (!text.empty()) {
      TRect measured{0, 0, textLimit_ - (Item ? size + 3 : 0), 0};
      MarkupDrawText(canvas, text, -1, measured, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
      // Bold left on by the markup would make the next pass measure wider.
      canvas.Font.Set(fsBold, false);
      // The wrap width is negative when the limit is less than the picture and its gap, hence the
      // floor at 0.
      w = std::max(0, measured.Right);
      h = measured.Bottom;
    }
    if (Item) {
      // The item is fitted inside a margin of 10, which is then added back, so the result is the
      // framed picture's size. Paint repeats these steps from 3, 3 and must stay in line with
      // them.
      TRect picture = Shrunk(Item->FitPictureRect(Shrunk({0, 0, size, size}, 10)), -10);
      w = picture.Right + w + 6;
      h = std::max(h, picture.Bottom);
    }
    // Keeps the division below from meeting a zero height when there is neither text nor picture.
    h = std::max(h, 5);
    if (static_cast<double>(w) / h < 4 || textLimit_ < size || text.empty()) break;
    // A limit of a few pixels no longer shrinks by 20 % (round(2 x 0.8) is 2):
    // with a tiny picture and a word that cannot wrap the ratio never falls.
    const int narrower = Round(textLimit_ * 0.8);
    if (narrower >= textLimit_) break;
    textLimit_ = narrower;
  }
  rect = {0, 0, w + 10, h + 6};
}

// The picture sits at 3, 3 whatever the rectangle is; the rectangle places just the text, whose
// left edge moves to 6 past the frame, the gap CalcRect allowed for.
void TCatItemQKHint::Paint(TCanvas& canvas, const TRect& rect, std::string_view text) {
  TRect textRect = Shrunk(rect, 3);
  if (Item) {
    const int size = PictureSize();
    const TRect fitted = Item->FitPictureRect(Shrunk({3, 3, size + 3, size + 3}, 10));
    const TRect frame = Shrunk(fitted, -10);
    canvas.Brush = {clWindow, TBrushStyle::bsSolid};
    canvas.Pen = {clBtnShadow, 1, TPenStyle::psSolid};
    canvas.Rectangle(frame);
    Item->DrawPicture(canvas, fitted);
    canvas.Brush = {clInfoBk, TBrushStyle::bsSolid};
    canvas.Pen = {clWindowFrame, 1, TPenStyle::psSolid};
    textRect.Left = frame.Right + 6;
  }
  canvas.Brush.Style = TBrushStyle::bsClear;
  MarkupDrawText(canvas, HintText(text), -1, textRect, DT_WORDBREAK | DT_NOPREFIX);
}

TCatItemQKHint& CatItemHint() {
  static TCatItemQKHint hint;
  return hint;
}

// The resolver gets the factor as written, while the scale stops at 3: factor 5 asks for the item
// at 5 and shows a picture of 390. The shared hint is changed after the item is found, so a failed
// search leaves it as it was.
TCatItemQKHint* CatItemHintFor(std::string_view text) {
  std::string symbol;
  double factor = 0;
  if (!ParseItemHint(text, symbol, factor) || !HintItemResolver()) return nullptr;
  const bool noFactor = IsNoValueFloat(factor);
  const IHintBlockItem* item = HintItemResolver()(symbol, noFactor ? 1.0 : factor);
  if (!item) return nullptr;
  TCatItemQKHint& hint = CatItemHint();
  hint.Item = item;
  hint.SetScale(noFactor ? 1.0 : std::min(factor, 3.0));
  return &hint;
}

// ---- the window ----

TQKHintWindow::TQKHintWindow(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
}

TRect TQKHintWindow::CalcHintRect(int maxWidth, const std::string& text, TCustomQKHint* hintData) {
  QImage scratch(1, 1, QImage::Format_ARGB32);
  TQtCanvas canvas(&scratch);
  canvas.Font = ToEngineFont(font());
  TCustomQKHint* hint = hintData ? hintData : CatItemHintFor(text);
  TRect rect;
  if (hint) {
    hint->CalcRect(canvas, maxWidth, rect, RemoveLinkMarkup(text));
  } else if (text.find('!') != std::string::npos) {
    // Measured on one line first; text wider than half the maximum is measured again with wrapping
    // at that half. Plain text below wraps at the full width instead.
    MarkupTextCalcRect(canvas, text, false, rect, 1 << 30);
    const int half = Round(maxWidth / 2.0);
    if (rect.Width() > half) MarkupTextCalcRect(canvas, text, true, rect, half);
    rect.Right += 6;
    rect.Bottom += 2;
  } else {
    rect = {0, 0, maxWidth, 0};
    canvas.DrawText(text, rect, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    rect.Right += 6;
    rect.Bottom += 2;
  }
  return rect;
}

void TQKHintWindow::ActivateHint(const QPoint& at, const std::string& text, TCustomQKHint* hintData) {
  caption_ = text;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Chosen anew for each text, so an earlier item hint does not linger. The pointer is used again
  // at every repaint, so a hint object passed in must live as long as the window may show it.
  hint_ = hintData ? hintData : CatItemHintFor(text);
  const TRect rect = CalcHintRect(screen.width(), text, hintData);
  resize(std::max(1, rect.Width()), std::max(1, rect.Height()));
  // Moved back inside the screen where the hint would run off it.
  move(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - width())),
       std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - height())));
  show();
  // A window that is already visible is not repainted by show() alone, and a new text may happen
  // to have the same size.
  update();
}

void TQKHintWindow::paintEvent(QPaintEvent*) {
  TQtCanvas canvas(this);
  canvas.Font = ToEngineFont(font());
  canvas.Brush = {clInfoBk, TBrushStyle::bsSolid};
  canvas.Pen = {clWindowFrame, 1, TPenStyle::psSolid};
  canvas.Rectangle({0, 0, width(), height()});
  canvas.Font.Color = clInfoText;
  TRect rect{2, 2, width(), height()};
  if (hint_) {
    hint_->Paint(canvas, rect, caption_);
  } else if (caption_.find('!') != std::string::npos) {
    canvas.Brush.Style = TBrushStyle::bsClear;
    DrawMarkupTextRect(canvas, caption_, rect, kMarkupAlignLeft, DT_WORDBREAK | DT_NOPREFIX, 1.0);
  } else {
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.DrawText(caption_, rect, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  }
}

namespace {
// The pointer turns null if the window is destroyed, so hiding or querying it stays valid and the
// next hint creates a new one.
QPointer<TQKHintWindow>& SharedHintWindow() {
  static QPointer<TQKHintWindow> window;
  return window;
}
}  // namespace

void ShowQKHint(const QPoint& at, const std::string& text, QWidget* forWidget) {
  if (!CoreGlobals().ShowHints) return;
  if (!SharedHintWindow()) SharedHintWindow() = new TQKHintWindow();  // lives until the program ends
  // Must come before ActivateHint, which measures with the window's font. Without a widget the
  // font of the previous hint stays.
  if (forWidget) SharedHintWindow()->setFont(forWidget->font());
  // The short hint: the part before "|"; the rest is for F1.
  SharedHintWindow()->ActivateHint(at, text.substr(0, text.find('|')));
}

void HideQKHint() {
  if (SharedHintWindow()) SharedHintWindow()->hide();
}

TQKHintWindow* ShownQKHint() {
  return SharedHintWindow() && SharedHintWindow()->isVisible() ? SharedHintWindow().data() : nullptr;
}

}  // namespace hqz
