list(APPEND HQZ_RESULTS_SOURCES
  buildparts/res_bc_item.cpp
  buildparts/res_bc_item.h
  buildparts/res_build_part.cpp
  buildparts/res_build_part.h
  buildparts/res_collection.h
  buildparts/res_props.h
  buildparts/res_rad_item.cpp
  buildparts/res_rad_item.h
  buildparts/res_room.cpp
  buildparts/res_room.h
  buildparts/res_room_items.cpp
  buildparts/res_room_items.h
  buildparts/res_vent_system.cpp
  buildparts/res_vent_system.h)
