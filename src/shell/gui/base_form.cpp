/*
 * Carries a program window through its life: the first show scales the size limits and then loads
 * the stored placement, and closing asks CloseQuery before it saves that placement. Closing,
 * placement and the system menu go through FrameWidget, so the same code serves a window on its
 * own and one embedded in an MDI frame. Result windows switch between content and a notice while
 * painting, led by ShellGlobals().ResultsExist. ShowModal runs a local event loop that ends when
 * the window is hidden or freed.
 */
#include "shell/gui/base_form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <QStyle>
#include <cmath>

#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/gui/form_placement.h"
#include "core/gui/qt_canvas.h"
#include "core/text/string_table.h"
#include "shell/shell_globals.h"
#include "shell/gui/result_window_paint.h"
#include "shell/gui/window_menu_view.h"
#include "shell/shell_messages.h"

namespace hqz {

namespace {

// The search starts at the parent, so a frame passed in is not its own answer; the nearest frame
// up the chain wins.
QMdiSubWindow* MdiFrameOf(const QWidget* widget) {
  for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
    if (auto* frame = qobject_cast<QMdiSubWindow*>(p)) return frame;
  return nullptr;
}

}  // namespace

TdxBar_Form::TdxBar_Form(QWidget* parent) : QWidget(parent) {}

void TdxBar_Form::SetContentVisible(bool) {}

void TdxBar_Form::HideContent() {
  if (contentHidden_) return;
  // Set before the hook runs, so a call that comes back here from SetContentVisible returns at
  // once.
  contentHidden_ = true;
  SetContentVisible(false);
}

void TdxBar_Form::ShowContent() {
  if (!contentHidden_) return;
  contentHidden_ = false;
  SetContentVisible(true);
}

// Climbs the chain of owners until a window overrides the answer or no owner is left, which gives
// false. The chain must not form a loop, or the call would never end.
bool TdxBar_Form::PassToOwner(int32_t value) { return ownerForm_ ? ownerForm_->PassToOwner(value) : false; }

void TdxBar_Form::CommitEdits(bool) {}

void TdxBar_Form::NotifyOwnerForm() {
  if (ownerForm_) ownerForm_->NotifyOwnerForm();
}

bool TdxBar_Form::CloseQuery() { return true; }

std::vector<TSystemMenuEntry> TdxBar_Form::SystemMenu() { return StandardSystemMenu(*FrameWidget()); }

bool TdxBar_Form::IsInMDIChild() const { return MdiFrameOf(this) != nullptr; }

QWidget* TdxBar_Form::FrameWidget() {
  QMdiSubWindow* frame = MdiFrameOf(this);
  return frame ? static_cast<QWidget*>(frame) : this;
}

bool TdxBar_Form::CloseForm() { return FrameWidget()->close(); }

bool TdxBar_Form::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // Accepting the event and returning true ends it here; passed on, it could reach a parent and
    // show that widget's hint.
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void TdxBar_Form::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && CloseOnEsc) {
    event->accept();
    CloseForm();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TdxBar_Form::showEvent(QShowEvent* event) {
  // Done at the first show because only then is it known whether the window sits in an MDI frame,
  // and once only because a second pass would scale limits already scaled.
  if (!limitsScaled_) {
    limitsScaled_ = true;
    // The frame a limit is designed with: the MDI frame's, else the window manager's.
    const int frame = IsInMDIChild() ? style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth)
                                     : (frameGeometry().width() - geometry().width()) / 2;
    ScaleSizeLimits(*this, logicalDpiY(), frame);
  }
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame && frame->widget() == this)
    InstallWindowMenu(*frame);
  QWidget::showEvent(event);
  // The flag is set only when a placement is loaded, so a window that gets StorePlacement after
  // its first show still loads it at the next one.
  if (!StorePlacement || placementLoaded_) return;
  placementLoaded_ = true;
  QWidget* frame = FrameWidget();
  // The frame of an embedded window is found by the window's own name.
  LoadFormPlacementNamed(*frame, FromQString(objectName()), true, kWindowPlacementStore);
}

void TdxBar_Form::closeEvent(QCloseEvent* event) {
  // An ignored event keeps the window open, so a refusal must return before the placement is
  // written.
  if (!CloseQuery()) {
    event->ignore();
    return;
  }
  if (StorePlacement) SaveFormPlacementNamed(*FrameWidget(), FromQString(objectName()), kWindowPlacementStore);
  event->accept();
}

int TdxBar_Form::ShowModal() {
  // Cancel stands unless CloseModal replaces it, so a window that is merely hidden or closed with
  // Esc also ends with Cancel.
  modalResult_ = kModalCancel;
  const Qt::WindowModality modality = windowModality();
  setWindowModality(Qt::ApplicationModal);
  // Handlers run by the loop may free the window; the guarded pointer notices this, and no member
  // may be touched after the loop until it has been tested.
  QPointer<TdxBar_Form> self(this);
  modalRunning_ = true;
  show();
  QEventLoop loop;
  while (self && self->isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
  if (!self) return kModalCancel;
  modalRunning_ = false;
  setWindowModality(modality);
  return modalResult_;
}

void TdxBar_Form::CloseModal(int result) {
  const int previous = modalResult_;
  // Stored before closing because ShowModal returns this value once the window is hidden; a
  // refused close puts the earlier result back.
  modalResult_ = result;
  if (!close()) modalResult_ = previous;
}

int ScaledSizeLimit(int limit, int dpi, int frameWidth) {
  if (limit == 0 || dpi <= 96) return limit;
  // For example, a limit of 400 at 144 dpi with a frame of 6 gives 600 + 12 - 8 = 604.
  return static_cast<int>(std::lround(static_cast<double>(limit) * dpi / 96.0)) + 2 * frameWidth - 8;
}

void ScaleSizeLimits(QWidget& window, int dpi, int frameWidth) {
  if (dpi <= 96) return;
  // Qt's "no maximum" is not a designed limit.
  auto scaled = [&](int limit) { return limit >= QWIDGETSIZE_MAX ? limit : ScaledSizeLimit(limit, dpi, frameWidth); };
  const QSize minimum = window.minimumSize(), maximum = window.maximumSize();
  window.setMinimumSize(scaled(minimum.width()), scaled(minimum.height()));
  window.setMaximumSize(scaled(maximum.width()), scaled(maximum.height()));
}

void FocusActiveControl(QWidget* form) {
  if (!form) return;
  // Qt remembers the child that last had the focus in this window, even while another window is
  // active.
  QWidget* control = form->focusWidget();
  if (control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
    control->setFocus();
}

// ---- result windows ----

void PaintNoResultsText(TCanvas& canvas, int width, int height) {
  const std::string text = LoadStr(kStrNoResults);
  canvas.Font.Size = 12;
  canvas.Font.Style = fsBold;
  canvas.Font.Color = clRed;
  canvas.Brush = {clWindow, TBrushStyle::bsSolid};
  TRect rect{4, 0, width - 4, 0};
  // The first pass only measures the wrapped text. The rectangle is then rebuilt around the height
  // found: 40 in a window 300 high gives a top of 130.
  const int textHeight = DrawMarkupTextRect(canvas, text, rect, kMarkupAlignCenter, DT_WORDBREAK | DT_CALCRECT, 1);
  const int top = (height - textHeight) / 2;
  rect = {4, top, width - 4, top + textHeight};
  DrawMarkupTextRect(canvas, text, rect, kMarkupAlignCenter, DT_WORDBREAK, 1);
}

TCustomResForm::TCustomResForm(QWidget* parent) : TdxBar_Form(parent) { SetResultWindow(); }

// Must be called from the window's paint event, since it opens a painter on the window. Calling it
// at every paint is cheap, as ShowContent and HideContent act only on a change. The answer tells
// the caller whether results exist and its own painting may follow.
bool PaintResultWindow(TdxBar_Form& window) {
  if (ShellGlobals().ResultsExist) {
    window.ShowContent();
    return true;
  }
  window.HideContent();
  QPainter painter(&window);
  TQtCanvas canvas(painter);
  canvas.Font = ToEngineFont(window.font());
  PaintNoResultsText(canvas, window.width(), window.height());
  return false;
}

void TCustomResForm::paintEvent(QPaintEvent* event) {
  TdxBar_Form::paintEvent(event);
  PaintResultWindow(*this);
}

// ---- dockable windows ----

TDockableForm::TDockableForm(QWidget* owner, TSetTextCallback setText, QWidget* linkedControl)
    : TdxBar_Form(owner), setText_(std::move(setText)), linkedControl_(linkedControl) {}

void TDockableForm::DockNotify(int32_t) {}
void TDockableForm::SetMultiSelect(bool) {}
bool TDockableForm::GetMultiSelect() { return false; }
void TDockableForm::LocateText(const std::string&) {}
bool TDockableForm::HasLocateText() { return false; }
void TDockableForm::SetHotTrackSelect(bool) {}
bool TDockableForm::GetHotTrackSelect() { return false; }
void TDockableForm::SetClickSelect(bool) {}
bool TDockableForm::GetClickSelect() { return false; }
void TDockableForm::SetCloseHostOnSelect(bool) {}
bool TDockableForm::GetCloseHostOnSelect() { return false; }

}  // namespace hqz
