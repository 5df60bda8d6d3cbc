list(APPEND HQZ_CLIMATE_GUI_SOURCES map/station_map_window.cpp map/station_map_window.h)
