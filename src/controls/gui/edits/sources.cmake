list(APPEND HQZ_CONTROLS_GUI_SOURCES
  edits/char_case.cpp
  edits/char_case.h
  edits/input_look.cpp
  edits/input_look.h
  edits/pull_down_button.cpp
  edits/pull_down_button.h
  edits/qk_edit.cpp
  edits/qk_edit.h
  edits/qk_memo.cpp
  edits/qk_memo.h)
