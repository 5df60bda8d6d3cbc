list(APPEND HQZ_CONTROLS_GUI_SOURCES
  chart/chart_export.cpp chart/chart_export.h
  chart/chart_view.cpp chart/chart_view.h
  chart/custom_diagram.cpp chart/custom_diagram.h)
