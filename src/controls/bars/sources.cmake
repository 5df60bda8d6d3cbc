list(APPEND HQZ_CONTROLS_SOURCES
  bars/bar_model.cpp bars/bar_model.h
  bars/bar_routines.cpp bars/bar_routines.h
  bars/bar_store.cpp bars/bar_store.h
  bars/shortcut_word.cpp bars/shortcut_word.h)
