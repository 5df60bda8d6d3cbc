list(APPEND HQZ_PHYSICS_GUI_SOURCES
  diagram/bc_tp_diagram.cpp
  diagram/bc_tp_diagram.h)
