list(APPEND HQZ_CLIMATE_GUI_SOURCES
  schedules/schedule_forms.cpp schedules/schedule_forms.h)
