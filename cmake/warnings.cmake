include(${CMAKE_CURRENT_LIST_DIR}/header_check.cmake)

# Warnings are errors in the project's own targets; call hqz_target_warnings on each.
function(hqz_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # g++ 12 warns of an overlapping copy inside libstdc++'s own string
  # concatenation once -O3 inlines it, on code as plain as "x" + s (GCC bug
  # 105329), wherever strings are joined: in a Release build it stopped a
  # dozen files. The warning is wrong there, so g++ 12 builds without it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# The link step of a Release build optimises across files and warns again.
# g++ 12 there warns of string copies overflowing libstdc++'s short-string
# buffer once it inlines std::string across files: the same family of wrong
# warnings as above. Every other warning of the link step is an error too.
macro(hqz_lto_link_options)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_link_options(-Wno-stringop-overflow)
  endif()
  add_link_options(-Werror)
endmacro()

# One engine library of a subsystem: hqz_engine_library(name SOURCES...)
function(hqz_engine_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  hqz_target_warnings(${name})
  hqz_check_headers(${name} ${ARGN})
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

# One gui library of a subsystem (Qt 6 Widgets): hqz_gui_library(name SOURCES...)
function(hqz_gui_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PUBLIC Qt6::Widgets)
  hqz_target_warnings(${name})
  hqz_check_headers(${name} ${ARGN})
endfunction()

# One window test executable; it runs under the offscreen platform and may
# write screenshots into the build folder (HQZ_SHOT_DIR).
function(hqz_gui_test name)
  cmake_parse_arguments(T "" "" "LIBS;SOURCES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${T_LIBS} hqz_gui_test_main Qt6::Widgets Qt6::Test GTest::gtest)
  target_compile_definitions(${name} PRIVATE HQZ_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                             HQZ_SHOT_DIR="${PROJECT_BINARY_DIR}/screenshots")
  hqz_target_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
