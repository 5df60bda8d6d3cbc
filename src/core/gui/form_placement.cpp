/*
 * Copies a widget's name, state, geometry and limits into a TPlacedWindow, hands that to the
 * engine's function of the same name, and after a load writes the result back to the widget.
 * Loading keeps a snapshot from before the engine's call, so that the geometry is left alone when
 * the engine changed nothing and asked for no position. The variants without a name pass an empty
 * one.
 */
#include "core/gui/form_placement.h"

#include <QScreen>
#include <QWidget>

#include "core/gui/qt_canvas.h"

namespace hqz {

namespace {

// A size limit of Qt as the engine's: 0 for none.
std::int32_t LimitOf(int qtLimit, int none) { return qtLimit == none ? 0 : qtLimit; }

// Puts the engine's result on the window: state, then position and size.
void Apply(QWidget& window, const TPlacedWindow& placed, const TWindowPlacement& before) {
  const TWindowPlacement& p = placed.Placement;
  const bool positionChanged = p.Left != before.Left || p.Top != before.Top;
  if (placed.IsForm) {
    // Just these two flags are replaced; others, such as full screen, stay as they were.
    Qt::WindowStates state = window.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    if (p.Maximized)
      state |= Qt::WindowMaximized;
    else if (p.Minimized)
      state |= Qt::WindowMinimized;
    // The geometry the state returns to comes first, then the state.
    if (placed.UseDesignedPosition || positionChanged) window.move(p.Left, p.Top);
    // For a form that ends up maximized or minimized the engine's size is not applied.
    if (!p.Maximized && !p.Minimized && (p.Width != before.Width || p.Height != before.Height))
      window.resize(p.Width, p.Height);
    window.setWindowState(state);
    return;
  }
  // A control has no state to restore; one changed value is enough to set all four in a single
  // call.
  if (positionChanged || p.Width != before.Width || p.Height != before.Height)
    window.setGeometry(p.Left, p.Top, p.Width, p.Height);
}

}  // namespace

TPlacedWindow PlacedWindowOf(const QWidget& window) {
  TPlacedWindow placed;
  placed.Name = FromQString(window.objectName());
  placed.IsForm = window.isWindow();
  TWindowPlacement& p = placed.Placement;
  p.Left = window.x();
  p.Top = window.y();
  p.Width = window.width();
  p.Height = window.height();
  if (placed.IsForm) {
    p.Maximized = window.isMaximized();
    // A window that is both counts as maximized, so at most one of the two is set.
    p.Minimized = !p.Maximized && window.isMinimized();
    placed.MinWidth = LimitOf(window.minimumWidth(), 0);
    placed.MinHeight = LimitOf(window.minimumHeight(), 0);
    // Qt's value for "no maximum" is QWIDGETSIZE_MAX, which becomes 0; a minimum of 0 already
    // means none.
    placed.MaxWidth = LimitOf(window.maximumWidth(), QWIDGETSIZE_MAX);
    placed.MaxHeight = LimitOf(window.maximumHeight(), QWIDGETSIZE_MAX);
    if (const QScreen* screen = window.screen()) {
      const QSize desktop = screen->virtualSize();
      placed.DesktopWidth = desktop.width();
      placed.DesktopHeight = desktop.height();
    }
  }
  return placed;
}

void SaveFormPlacementNamed(const QWidget& window, const std::string& name, int store) {
  SaveFormPlacementNamed(PlacedWindowOf(window), name, store);
}

void SaveFormPlacement(const QWidget& window, int store) { SaveFormPlacementNamed(window, {}, store); }

void LoadFormPlacementNamed(QWidget& window, const std::string& name, bool withSize, int store) {
  TPlacedWindow placed = PlacedWindowOf(window);
  // Copied before the load, which changes placed itself; taken later it would equal the result and
  // Apply would see no change.
  const TWindowPlacement before = placed.Placement;
  // The TPlacedWindow argument selects the engine's overload, not this function again.
  LoadFormPlacementNamed(placed, name, withSize, store);
  Apply(window, placed, before);
}

void LoadFormPlacementSized(QWidget& window, bool withSize, int store) {
  LoadFormPlacementNamed(window, {}, withSize, store);
}

void LoadFormPlacement(QWidget& window, int store) { LoadFormPlacementNamed(window, {}, true, store); }

void SaveFormPositionNamed(const QWidget& window, const std::string& name, int store) {
  SaveFormPositionNamed(PlacedWindowOf(window), name, store);
}

void SaveFormPosition(const QWidget& window, int store) { SaveFormPositionNamed(window, {}, store); }

void LoadFormPositionNamed(QWidget& window, const std::string& name, int store) {
  TPlacedWindow placed = PlacedWindowOf(window);
  const TWindowPlacement before = placed.Placement;
  LoadFormPositionNamed(placed, name, store);
  Apply(window, placed, before);
}

void LoadFormPosition(QWidget& window, int store) { LoadFormPositionNamed(window, {}, store); }

}  // namespace hqz
