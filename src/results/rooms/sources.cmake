list(APPEND HQZ_RESULTS_SOURCES
  rooms/res_room_module.cpp
  rooms/res_room_module.h
  rooms/res_room_records.cpp
  rooms/res_room_rows.cpp
  rooms/res_room_rows.h
  rooms/res_room_tables.cpp)
