list(APPEND HQZ_RESULTS_SOURCES
  modules/global_values_section.h
  modules/report_section_choices.cpp
  modules/report_section_choices.h
  modules/res_common_module.cpp
  modules/res_common_module.h
  modules/res_fields.h
  modules/res_module.cpp
  modules/res_module.h
  modules/result_commands.h
  modules/result_field_values.cpp
  modules/result_field_values.h
  modules/result_module.h
  modules/result_module_owner.cpp
  modules/result_module_owner.h
  modules/result_modules.cpp
  modules/result_modules.h)
