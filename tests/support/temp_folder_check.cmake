# The two ends of a test run's temporary folders (run by ctest as the
# fixture's setup and cleanup tests, tests/CMakeLists.txt):
#   cmake -DMODE=setup -DTEMP=<folder> -DRUNTIME=<folder> -DSYSTEM_CONFIG=<folder> -P temp_folder_check.cmake
#     empties the folders (what an interrupted run left goes) and makes the
#     runtime folder private, as Qt wants it;
#   cmake -DMODE=check -DTEMP=<folder> -P temp_folder_check.cmake
#     fails, naming them, when the tests left anything in the temporary folder.
if(MODE STREQUAL "setup")
  file(REMOVE_RECURSE "${TEMP}" "${RUNTIME}" "${SYSTEM_CONFIG}")
  file(MAKE_DIRECTORY "${TEMP}" "${RUNTIME}" "${SYSTEM_CONFIG}")
  file(CHMOD "${RUNTIME}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
elseif(MODE STREQUAL "check")
  file(GLOB left RELATIVE "${TEMP}" "${TEMP}/*" "${TEMP}/.*")
  list(REMOVE_ITEM left "." "..")
  if(left)
    list(SORT left)
    list(LENGTH left count)
    string(REPLACE ";" "\n  " names "${left}")
    message(FATAL_ERROR "The tests left ${count} entries in their temporary folder ${TEMP}:\n  ${names}")
  endif()
else()
  message(FATAL_ERROR "MODE must be setup or check")
endif()
