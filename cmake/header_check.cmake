# Every header of a library compiles on its own: for each header listed in a
# library's sources, a generated source that includes only that header is
# compiled (never linked) with the library's usage requirements, as part of
# the normal build.
# The check runs in the developers' build: not in Release, which packagers
# build, nor in the sanitizer build, which compiles the same headers again.
if(CMAKE_BUILD_TYPE STREQUAL "Release" OR HQZ_SANITIZE)
  set(hqz_check_headers_default OFF)
else()
  set(hqz_check_headers_default ON)
endif()
option(HQZ_CHECK_HEADERS "Compile every header on its own" ${hqz_check_headers_default})

function(hqz_check_headers target)
  if(NOT HQZ_CHECK_HEADERS)
    return()
  endif()
  set(sources)
  foreach(file IN LISTS ARGN)
    if(NOT file MATCHES "\\.h$")
      continue()
    endif()
    get_filename_component(full "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(RELATIVE_PATH include "${PROJECT_SOURCE_DIR}/src" "${full}")
    set(generated "${PROJECT_BINARY_DIR}/header_check/${include}.cpp")
    set(content "#include \"${include}\"\n")
    if(EXISTS "${generated}")
      file(READ "${generated}" old)
    else()
      set(old "")
    endif()
    if(NOT old STREQUAL content)
      file(WRITE "${generated}" "${content}")
    endif()
    list(APPEND sources "${generated}")
  endforeach()
  if(sources)
    add_library(${target}_headers OBJECT ${sources})
    target_link_libraries(${target}_headers PRIVATE ${target})
    hqz_target_warnings(${target}_headers)
    # Only the compiler's reading of the header matters here.
    target_compile_options(${target}_headers PRIVATE -O0 -g0)
  endif()
endfunction()
