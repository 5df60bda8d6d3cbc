/*
 * Moves a window's position, size and state between a TPlacedWindow and its section in a settings
 * store. Saving writes the values one by one, and loading takes the present placement as the
 * default for a missing value. For forms, fitting to the size limits and the desktop is done on a
 * copy before the result reaches window.Placement. Failures are not reported: a window whose store
 * is not open keeps its values, apart from that fitting.
 */
#include "core/settings/window_placement.h"

#include "core/settings/config_store.h"

namespace hqz {

namespace {

const std::string& NameOf(const TPlacedWindow& window, const std::string& name) {
  return name.empty() ? window.Name : name;
}

// Tells a stored value from a default, which the ConfigRead functions cannot.
bool HasValue(const std::string& section, const std::string& ident, int store) noexcept {
  try {
    TConfigStore* s = ConfigStore(store);
    return s && s->ValueExists(section, ident);
  } catch (...) {
    return false;
  }
}

std::int32_t Limit(std::int32_t v, std::int32_t min, std::int32_t max) {
  if (min > 0 && v < min) v = min;
  // The maximum is applied last and so wins over a larger minimum.
  if (max > 0 && v > max) v = max;
  return v;
}

// Keeps a form within its size constraints and pulls it back onto the desktop
// when its left or top edge lies beyond it.
void ClampToDesktop(const TPlacedWindow& window, TWindowPlacement& p) {
  p.Height = Limit(p.Height, window.MinHeight, window.MaxHeight);
  p.Width = Limit(p.Width, window.MinWidth, window.MaxWidth);
  if (window.DesktopWidth > 0) {
    // The width is cut first, so the new Left is not negative: a desktop width of 1920, a width of
    // 800 and a Left of 2000 give 1120. A Left of 1900 or below 0 stays as it is.
    if (p.Width > window.DesktopWidth) p.Width = window.DesktopWidth;
    if (p.Left >= window.DesktopWidth) p.Left = window.DesktopWidth - p.Width;
  }
  if (window.DesktopHeight > 0) {
    if (p.Height > window.DesktopHeight) p.Height = window.DesktopHeight;
    if (p.Top >= window.DesktopHeight) p.Top = window.DesktopHeight - p.Height;
  }
}

}  // namespace

std::string PlacementSection(const std::string& name) { return "ControlSize\\" + name; }

void SaveFormPlacementNamed(const TPlacedWindow& window, const std::string& name, int store) {
  const std::string section = PlacementSection(NameOf(window, name));
  const TWindowPlacement& p = window.Placement;
  if (window.IsForm) {
    ConfigWriteBool(p.Maximized, section, "Maximized", store);
    ConfigWriteBool(p.Minimized, section, "Minimized", store);
    // A maximised form keeps the geometry it had before, to return to it.
    if (p.Maximized) return;
  }
  ConfigWriteInteger(p.Left, section, "Left", store);
  ConfigWriteInteger(p.Top, section, "Top", store);
  ConfigWriteInteger(p.Width, section, "Width", store);
  ConfigWriteInteger(p.Height, section, "Height", store);
}

void SaveFormPlacement(const TPlacedWindow& window, int store) { SaveFormPlacementNamed(window, {}, store); }

void LoadFormPlacementNamed(TPlacedWindow& window, const std::string& name, bool withSize, int store) {
  const std::string section = PlacementSection(NameOf(window, name));
  TWindowPlacement& p = window.Placement;
  window.UseDesignedPosition = false;
  const std::int32_t left = ConfigReadInteger(section, "Left", store, p.Left);
  const std::int32_t top = ConfigReadInteger(section, "Top", store, p.Top);
  if (window.IsForm) {
    const bool maximized = ConfigReadBool(section, "Maximized", store, p.Maximized);
    const bool minimized = ConfigReadBool(section, "Minimized", store, p.Minimized);
    p.Maximized = maximized;
    // Maximised wins when both are stored.
    p.Minimized = !maximized && minimized;
    // Presence counts, not the value: saving a form's placement writes this name even when the
    // form is not maximised, so it marks a form saved before.
    window.UseDesignedPosition = HasValue(section, "Maximized", store);
    // Such a form takes only the position; its size is neither loaded nor fitted.
    if (p.Maximized || p.Minimized) {
      p.Left = left;
      p.Top = top;
      return;
    }
  }
  TWindowPlacement r = p;
  r.Left = left;
  r.Top = top;
  if (withSize) {
    r.Width = ConfigReadInteger(section, "Width", store, p.Width);
    r.Height = ConfigReadInteger(section, "Height", store, p.Height);
  }
  // Even without withSize this can change the size, since the limits apply to the present one too.
  if (window.IsForm) ClampToDesktop(window, r);
  p = r;
}

void LoadFormPlacementSized(TPlacedWindow& window, bool withSize, int store) {
  LoadFormPlacementNamed(window, {}, withSize, store);
}

void LoadFormPlacement(TPlacedWindow& window, int store) { LoadFormPlacementNamed(window, {}, true, store); }

void SaveFormPositionNamed(const TPlacedWindow& window, const std::string& name, int store) {
  const std::string section = PlacementSection(NameOf(window, name));
  ConfigWriteInteger(window.Placement.Left, section, "Left", store);
  ConfigWriteInteger(window.Placement.Top, section, "Top", store);
}

void SaveFormPosition(const TPlacedWindow& window, int store) { SaveFormPositionNamed(window, {}, store); }

void LoadFormPositionNamed(TPlacedWindow& window, const std::string& name, int store) {
  const std::string section = PlacementSection(NameOf(window, name));
  TWindowPlacement& p = window.Placement;
  window.UseDesignedPosition = false;
  TWindowPlacement r = p;
  r.Left = ConfigReadInteger(section, "Left", store, p.Left);
  r.Top = ConfigReadInteger(section, "Top", store, p.Top);
  if (window.IsForm) {
    ClampToDesktop(window, r);
    // Compared before p changes. The size fitted in r only serves to place the window: with width
    // 2500 and Left 2000 on a desktop 1920 wide, Left becomes 0 and the width in p stays 2500.
    window.UseDesignedPosition = r.Left != p.Left || r.Top != p.Top;
  }
  p.Left = r.Left;
  p.Top = r.Top;
}

void LoadFormPosition(TPlacedWindow& window, int store) { LoadFormPositionNamed(window, {}, store); }

}  // namespace hqz
