#pragma once
// What the program's windows share: keeping the help request of F1 from
// going further, bringing a control on hidden pages into view and focusing
// it, finding the main window's child windows by their tag, centring, and
// naming new components.
#include <cstdint>
#include <string>
#include <string_view>

class QObject;
class QWidget;

namespace hqz {

// Installs a one-shot application event filter (none when one is installed
// already). It removes itself at the first event it sees; when that is the
// help request (QEvent::WhatsThis) the event goes no further. Controls call
// it when they handle F1 themselves.
void InstallHelpKeyHook();
bool HelpKeyHookInstalled();

// A stacked widget that brings a page to front itself, so that what follows
// its pages (a notebook's tab set) follows too.
class IShowsPage {
 public:
  // The page is one of the stacked widget's pages.
  virtual void ShowControl(QWidget* page) = 0;

 protected:
  ~IShowsPage() = default;
};

// Brings every page that holds the control to front, from the innermost out:
// the page of a stacked widget (notebook; through IShowsPage when it
// implements it) and the sheet of a tab widget.
void ShowParentPages(QWidget* control);
// ShowParentPages, then the focus to the control when it can take it
// (visible, enabled, accepting focus). False when a step failed (no control
// or an exception), else true.
bool TrySetFocus(QWidget* control);

// The program's main window, whose MDI area holds the child windows (not
// owned; set by the program at start-up, forgotten when it is destroyed).
void SetMainForm(QWidget* mainForm);
QWidget* MainForm();
// A window's tag (0 when none was set).
void SetFormTag(QObject* form, int64_t tag);
int64_t FormTag(const QObject* form);
// The first child window of the main window (topmost first) with the tag;
// none without main window or such a child.
QWidget* FindFormByTag(int64_t tag);
// Shows that child window and brings it to front; false when there is none.
bool ActivateFormByTag(int64_t tag);
// The control's left edge at round((parent's width - its width) / 2).
void CenterControlH(QWidget* control, const QWidget* parent);

// Base followed by 1, 2, 3, ..., the first that no object owned by the owner
// (its children at any depth) bears as its name (compared without case).
std::string UniqueComponentName(const QObject* owner, std::string_view base);

}  // namespace hqz
