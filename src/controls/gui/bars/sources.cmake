list(APPEND HQZ_CONTROLS_GUI_SOURCES
  bars/bar_hint_window.cpp bars/bar_hint_window.h
  bars/bar_lookup_combo.cpp bars/bar_lookup_combo.h
  bars/bar_popup_container.cpp bars/bar_popup_container.h
  bars/pull_down_bar_buttons.cpp bars/pull_down_bar_buttons.h
  bars/qt_bar_manager.cpp bars/qt_bar_manager.h
  bars/shortcut_keys.cpp bars/shortcut_keys.h)
