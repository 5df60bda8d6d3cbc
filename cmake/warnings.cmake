# Warnings are errors in the project's own targets; call hqz_target_warnings on each.
function(hqz_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# One engine library of a subsystem: hqz_engine_library(name SOURCES...)
function(hqz_engine_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  hqz_target_warnings(${name})
endfunction()

# One test executable: hqz_test(name LIBS... SOURCES...) registered with ctest.
function(hqz_test name)
  cmake_parse_arguments(T "" "" "LIBS;SOURCES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE HQZ_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  hqz_target_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
