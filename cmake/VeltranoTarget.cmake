# Warnings are ours to fix, so they are set on our own targets only.
function(veltrano_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra)
  endif()
endfunction()

# veltrano_library(name SOURCES ... LIBS ...)
# A static library for one subsystem folder; its folder is the include root
# of the project, so headers are included as "link/framecodec.h".
function(veltrano_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  veltrano_warnings(${name})
  if(Qt6::Widgets IN_LIST ARG_LIBS)
    veltrano_precompiled(${name} widgets)
  else()
    veltrano_precompiled(${name} core)
  endif()
endfunction()
