/*
 * Gives the program's actions a common way to update and run against the focused widget. Each
 * TActionBase registers itself in one list; input, show and hide events and focus changes start a
 * timer that leads to UpdateAllActions, which calls UpdateFor on the registered actions.
 * Triggering an action goes through ExecuteFor, which updates it first and then runs its handler
 * or its target. TQKAction can also mirror a source action, using the snapshot last_ to tell
 * inherited values from its own.
 */
#include "shell/gui/actions.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>
#include <algorithm>

#include "core/base/exception.h"
#include "core/messages/message_box.h"
#include "shell/gui/glyph_icons.h"

namespace hqz {

namespace {

// Every action of the program, for the update pass.
std::vector<TActionBase*>& AllActions() {
  static std::vector<TActionBase*> actions;
  return actions;
}

// Schedules one update pass when the program goes idle after input or a
// change of the focus.
class TIdleActionUpdater : public QObject {
 public:
  TIdleActionUpdater() : QObject(qApp) {
    timer_.setSingleShot(true);
    // A zero interval fires once the waiting events are handled, so a burst of input ends in one
    // update pass.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [] { UpdateAllActions(QApplication::focusWidget()); });
    connect(qApp, &QApplication::focusChanged, this, [this] { timer_.start(); });
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyRelease:
      case QEvent::MouseButtonRelease:
      case QEvent::Show:
      case QEvent::Hide:
        if (!timer_.isActive()) timer_.start();
        break;
      default: break;
    }
    // The filter only watches: the event goes on to its receiver whether or not it started the
    // timer.
    return QObject::eventFilter(watched, event);
  }

 private:
  QTimer timer_;
};

}  // namespace

// ---- TActionBase ----

TActionBase::TActionBase(QObject* parent) : QAction(parent) {
  AllActions().push_back(this);
  connect(this, &QAction::triggered, this, [this] { ExecuteFor(QApplication::focusWidget()); });
}

// Leaving the list is what lets a running update pass notice that the action is gone.
TActionBase::~TActionBase() { std::erase(AllActions(), this); }

void TActionBase::SetImageIndex(int32_t index) {
  if (imageIndex_ == index) return;
  imageIndex_ = index;
  setIcon(GlyphIcon(index));
  emit changed();
}

void TActionBase::SetHelpContext(int context) {
  if (helpContext_ == context) return;
  helpContext_ = context;
  // QAction knows nothing of the help context, so the signal is sent by hand; a TQKAction that
  // follows this action learns of the change through it.
  emit changed();
}

void TActionBase::UpdateFor(QWidget* focus) {
  // An OnUpdate handler replaces the whole built-in update, the search for a target included.
  if (OnUpdate) {
    OnUpdate(*this);
  } else if (IsTargetAction()) {
    QWidget* target = CorrectTarget(focus);
    if (target && HandlesTarget(target))
      UpdateTarget(target);
    else
      TargetMissing();
  } else {
    UpdatePlain();
  }
}

void TActionBase::ExecuteFor(QWidget* focus) {
  // The idle pass may not have run since the last change, so the enabled state is refreshed before
  // it is trusted.
  UpdateFor(focus);
  if (!isEnabled()) return;
  try {
    if (OnExecute) {
      OnExecute(*this);
    } else if (IsTargetAction()) {
      QWidget* target = CorrectTarget(focus);
      if (target && HandlesTarget(target)) ExecuteTarget(target);
    }
  } catch (const Exception& e) {
    ShowError(e.Message());
  }
}

void UpdateAllActions(QWidget* focus) {
  // An OnUpdate handler may make or free actions: the pass works on a copy
  // and skips those that went meanwhile.
  const std::vector<TActionBase*> actions = AllActions();
  for (TActionBase* action : actions)
    if (std::find(AllActions().begin(), AllActions().end(), action) != AllActions().end()) action->UpdateFor(focus);
}

void StartIdleActionUpdates() {
  // The updater belongs to qApp and goes with it; the QPointer then turns null, so a later
  // application can get a new one.
  static QPointer<TIdleActionUpdater> updater;
  if (!updater) updater = new TIdleActionUpdater;
}

void CopyActionAppearance(const TActionBase& source, TActionBase& dest) {
  // A single copy without a lasting link; the handlers and the enabled, checked and visible states
  // are left alone.
  dest.setText(source.text());
  dest.setToolTip(source.toolTip());
  dest.SetImageIndex(source.ImageIndex());
  dest.SetHelpContext(source.HelpContext());
  dest.setShortcut(source.shortcut());
}

// ---- TQKAction ----

TQKAction::TQKAction(QObject* parent) : TActionBase(parent) {}

TQKAction::~TQKAction() {
  // Cut before the members are destroyed, since the connected code uses them and the source may
  // live longer.
  disconnect(changed_);
  disconnect(destroyed_);
}

TQKAction::TSnapshot TQKAction::Take(const TActionBase& action) {
  TSnapshot s;
  s.Caption = action.text();
  s.Hint = action.toolTip();
  s.Checked = action.isChecked();
  s.Enabled = action.isEnabled();
  s.Visible = action.isVisible();
  s.HelpContext = action.HelpContext();
  s.ImageIndex = action.ImageIndex();
  s.ShortCut = action.shortcut();
  return s;
}

void TQKAction::SetAction(TActionBase* source) {
  if (source == source_) return;
  disconnect(changed_);
  disconnect(destroyed_);
  source_ = source;
  followsHandler_ = false;
  if (!source) return;
  changed_ = connect(source, &QAction::changed, this, &TQKAction::SourceChanged);
  // A handler taken from the source may need it: it goes with it.
  destroyed_ = connect(source, &QObject::destroyed, this, [this] {
    if (followsHandler_) OnExecute = nullptr;
    followsHandler_ = false;
  });
  CopyDefaults();
}

void TQKAction::Loaded() {
  if (source_) CopyDefaults();
}

void TQKAction::UpdatePlain() {
  // With a source the state arrives through SourceChanged, and the plain update must not override
  // it.
  if (!source_) TActionBase::UpdatePlain();
}

void TQKAction::CopyDefaults() {
  if (loading_ || !source_) return;
  const TSnapshot s = Take(*source_);
  // Only what still has its default is taken.
  if (text().isEmpty()) setText(s.Caption);
  if (!isChecked() && s.Checked) {
    // An action that isn't checkable reports itself unchecked, so this has to come before
    // setChecked.
    setCheckable(true);
    setChecked(true);
  }
  if (isEnabled()) setEnabled(s.Enabled);
  if (HelpContext() == 0) SetHelpContext(s.HelpContext);
  // QAction offers its text as the tool tip when none was set, so a tip equal to the text counts
  // as unset.
  if (toolTip().isEmpty() || toolTip() == text()) setToolTip(s.Hint);
  if (ImageIndex() == -1) SetImageIndex(s.ImageIndex);
  if (shortcut().isEmpty()) setShortcut(s.ShortCut);
  if (isVisible()) setVisible(s.Visible);
  if (!OnExecute && source_->OnExecute) {
    OnExecute = source_->OnExecute;
    followsHandler_ = true;
  }
  last_ = s;
}

void TQKAction::SourceChanged() {
  if (!source_) return;
  // If the source goes from "Open" to "Close", an action still named "Open" becomes "Close", while
  // one named "Load" keeps its name.
  const TSnapshot s = Take(*source_);
  // A property follows while it equals what the source had.
  if (text() == last_.Caption) setText(s.Caption);
  if (toolTip() == last_.Hint) setToolTip(s.Hint);
  if (isChecked() == last_.Checked && s.Checked != last_.Checked) {
    setCheckable(isCheckable() || s.Checked);
    setChecked(s.Checked);
  }
  if (isEnabled() == last_.Enabled) setEnabled(s.Enabled);
  if (isVisible() == last_.Visible) setVisible(s.Visible);
  if (HelpContext() == last_.HelpContext) SetHelpContext(s.HelpContext);
  if (ImageIndex() == last_.ImageIndex) SetImageIndex(s.ImageIndex);
  if (shortcut() == last_.ShortCut) setShortcut(s.ShortCut);
  if (followsHandler_) OnExecute = source_->OnExecute;
  // Replaced only after the comparisons above, which need the source's former values.
  last_ = s;
}

// ---- program-wide values ----

TActionGlobals& ActionGlobals() {
  static TActionGlobals globals;
  return globals;
}

// Assigns over the same static object, so references from ActionGlobals stay valid and see the
// defaults.
void ResetActionGlobals() { ActionGlobals() = TActionGlobals(); }

QMdiArea* MainMdiArea() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* main = qobject_cast<QMainWindow*>(widget))
      if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget())) return area;
  return nullptr;
}

}  // namespace hqz
