list(APPEND HQZ_PHYSICS_GUI_SOURCES
  radiators/module_form.h
  radiators/rad_beta4.cpp radiators/rad_beta4.h
  radiators/rad_item_forms.cpp radiators/rad_item_forms.h
  radiators/rad_windows_startup.cpp radiators/rad_windows_startup.h)
