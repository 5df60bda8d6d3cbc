list(APPEND HQZ_CONTROLS_SOURCES
  chart/chart_copy.cpp chart/chart_copy.h
  chart/chart_painter.cpp chart/chart_painter.h
  chart/chart_parts.cpp chart/chart_parts.h
  chart/chart_series.cpp chart/chart_series.h
  chart/qk_chart.cpp chart/qk_chart.h)
