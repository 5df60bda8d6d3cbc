#pragma once
// Window placement for Qt windows: the engine's placement rules (settings
// section "ControlSize\" + name) applied to a QWidget. A window's name is its
// object name unless one is given; the desktop is the virtual desktop of the
// window's screen, over all monitors.
//
// Left and Top are the position of a window's frame on the desktop (of a
// control, within its parent), Width and Height its client size, as QWidget's
// pos() and size() give them.
#include <string>

#include "core/settings/window_placement.h"

class QWidget;

namespace hqz {

// The store of the program's own windows: the user's settings of this program.
inline constexpr int kWindowPlacementStore = 2;

// The window as placement sees it: name, form or control, state, geometry,
// size limits (none where Qt has none) and the desktop size.
TPlacedWindow PlacedWindowOf(const QWidget& window);

void SaveFormPlacementNamed(const QWidget& window, const std::string& name, int store);
void SaveFormPlacement(const QWidget& window, int store);
// The window state first, then the geometry in one step. A form's position
// is applied only when the engine asks for the restored position or it
// changed; otherwise the window manager places the window as it would.
void LoadFormPlacementNamed(QWidget& window, const std::string& name, bool withSize, int store);
void LoadFormPlacementSized(QWidget& window, bool withSize, int store);
void LoadFormPlacement(QWidget& window, int store);

void SaveFormPositionNamed(const QWidget& window, const std::string& name, int store);
void SaveFormPosition(const QWidget& window, int store);
void LoadFormPositionNamed(QWidget& window, const std::string& name, int store);
void LoadFormPosition(QWidget& window, int store);

}  // namespace hqz
