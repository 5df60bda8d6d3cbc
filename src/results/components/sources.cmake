list(APPEND HQZ_RESULTS_SOURCES
  components/res_bc_section.cpp
  components/res_bc_section.h
  components/res_components.cpp
  components/res_components.h
  components/res_inst_items.cpp
  components/res_inst_items.h
  components/res_mat_layer.cpp
  components/res_mat_layer.h
  components/res_radiator.cpp
  components/res_radiator.h
  components/res_thermal_bridges.cpp
  components/res_thermal_bridges.h
  components/res_wt_error.cpp
  components/res_wt_error.h)
