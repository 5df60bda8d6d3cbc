#pragma once
// Pop-up lookup lists: a lookup list opened next to a control or a screen
// rectangle, shown on top without taking the focus from the control, and
// closed when the user chooses an item or turns elsewhere. While a pop-up is
// the program's current one, an event filter on the application hands it the
// keyboard and closes it on clicks outside it and when another window
// becomes active.
#include <QPointer>
#include <cstdint>
#include <string>
#include <utility>

#include "core/drawing/canvas.h"
#include "records/lookups/lookup.h"

class QWidget;

namespace hqz {

class TCustomLookUpList;
class TLookUpList;

// The program has one current pop-up window: a lookup pop-up or a pull-down
// window. Opening either kind closes the other.
// The open lookup pop-up, or none (also while a pull-down window is current).
TCustomLookUpList* CurrentPopUp();
// The current pop-up window of either kind, or none.
QWidget* CurrentPopUpWindow();
// Window becomes the current pop-up; the one current before closes.
void MakePopUpCurrent(QWidget* window);
// Window, when current, stops being so.
void PopUpWindowGone(QWidget* window);
// A pop-up window that is a child of its owner control carries this
// property; an owner that must not take such windows with it releases them
// when it goes: they become parentless and free themselves.
inline constexpr const char* kOwnedPopUpProperty = "hqzOwnedPopUp";
void ReleaseOwnedPopUpWindows(QWidget& owner);
// Whether the event filter of the pop-ups is installed.
bool PopUpFilterInstalled();

// Opens a pop-up of the lookup at the screen rectangle (x, y, x + width, y + height).
// The answer frees itself when it closes (not owned).
TLookUpList* PopUpAt(TCustomLookUp& lookUp, int x, int y, int width, int height, TReturnStr returnStr,
                     TSetTextEvent onSetText);
// Opens a pop-up of the lookup under the control (or above it, where the
// screen ends), the control's right edge and the pop-up's meeting.
TLookUpList* PopUpUnder(TCustomLookUp& lookUp, QWidget* control, TReturnStr returnStr, TSetTextEvent onSetText);
// The two-entry list of a boolean value: texts are (for false, for true);
// the text for true comes first, with the checked glyph.
TLookUpList* PopUpBooleanList(QWidget* control, const std::pair<std::string, std::string>& texts,
                              TSetTextEvent onSetText);

void PlacePopupNearControl(TCustomLookUpList& list);
// Places a window under the control (or above it where the screen ends), as
// the lookup pop-ups are placed; nothing without a control.
void PlaceWindowNearControl(QWidget& window, QWidget* control);
void PlacePopupAtRect(TCustomLookUpList& list, const TRect& rect);
// The desktop offers no sound for a menu that opens: nothing is played.
void PlayPopupSound();

// Lays out, places and shows a pop-up list and makes it the current one
// (a pop-up open before it closes).
void ShowPopUp(TCustomLookUpList& list);

// For the list: a pop-up that closes, resp. is destroyed, stops being current.
void PopUpClosing(TCustomLookUpList* list);
void PopUpDestroyed(TCustomLookUpList* list);

// While a choice is handled there is no current pop-up; afterwards the one
// before is current again, unless it was the choosing list.
class TPopUpPause {
 public:
  explicit TPopUpPause(TCustomLookUpList* list);
  ~TPopUpPause();
  TPopUpPause(const TPopUpPause&) = delete;
  TPopUpPause& operator=(const TPopUpPause&) = delete;

 private:
  TCustomLookUpList* list_;
  QPointer<QWidget> before_;
};

// While the list shows an item's help, it is no current pop-up and the event
// filter is off, so that the help gets the keys and the mouse; afterwards a
// list that was current is current again.
class TPopUpSuspension {
 public:
  explicit TPopUpSuspension(TCustomLookUpList* list);
  ~TPopUpSuspension();
  TPopUpSuspension(const TPopUpSuspension&) = delete;
  TPopUpSuspension& operator=(const TPopUpSuspension&) = delete;

 private:
  QPointer<TCustomLookUpList> list_;
  bool wasCurrent_;
};

}  // namespace hqz
