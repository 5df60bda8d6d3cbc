#pragma once
// Saving and restoring where a window or control lies, in the settings
// section "ControlSize\" + its name (values "Left", "Top", "Width", "Height",
// and for top-level windows "Maximized", "Minimized").
//
// The engine works on a description of the window: the window code fills a
// TPlacedWindow from the real window, calls a Load operation and applies the
// result (state, then geometry in one step), or calls a Save operation.
#include <cstdint>
#include <string>

namespace hqz {

// The stored placement values of a window.
struct TWindowPlacement {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  bool Maximized = false;
  bool Minimized = false;
  bool operator==(const TWindowPlacement&) const = default;
};

// A window as placement sees it.
struct TPlacedWindow {
  // The window's component name, used where no name is given.
  std::string Name;
  // A top-level window (form): it has a window state and size limits and is
  // kept on the desktop; a control has none of these.
  bool IsForm = true;
  // The current state and geometry; Load operations put the result here.
  TWindowPlacement Placement;
  // Size constraints of a form; 0 means none.
  std::int32_t MinWidth = 0, MaxWidth = 0, MinHeight = 0, MaxHeight = 0;
  // The size of the desktop over all monitors; 0 when unknown (no clamping).
  std::int32_t DesktopWidth = 0, DesktopHeight = 0;
  // Set by a Load operation when the window must take the restored position
  // instead of the placement the system would choose for it.
  bool UseDesignedPosition = false;
};

// "ControlSize\" + name.
std::string PlacementSection(const std::string& name);

// Writes "Maximized" and "Minimized" for a form and, unless it is maximised,
// "Left", "Top", "Width", "Height". An empty name means the window's Name.
void SaveFormPlacementNamed(const TPlacedWindow& window, const std::string& name, int store);
void SaveFormPlacement(const TPlacedWindow& window, int store);

// Restores the state and the position and, with withSize, the size; the
// window's current values are the defaults. A form is kept within its size
// constraints and the desktop: a Left beyond the desktop width becomes the
// desktop width minus the width, a Top beyond its height likewise.
void LoadFormPlacementNamed(TPlacedWindow& window, const std::string& name, bool withSize, int store);
void LoadFormPlacementSized(TPlacedWindow& window, bool withSize, int store);
void LoadFormPlacement(TPlacedWindow& window, int store);

// Writes "Left" and "Top" only.
void SaveFormPositionNamed(const TPlacedWindow& window, const std::string& name, int store);
void SaveFormPosition(const TPlacedWindow& window, int store);

// Restores the position only; the size stays.
void LoadFormPositionNamed(TPlacedWindow& window, const std::string& name, int store);
void LoadFormPosition(TPlacedWindow& window, int store);

}  // namespace hqz
