# Precompiled headers: the Qt (and GoogleTest) headers that nearly every file
# includes are compiled once per kind, by a host target below, and reused by
# every target of that kind. A precompiled header is only used where the
# compiler finds it valid (the same flags); -Winvalid-pch says otherwise.
#
# With ccache they work together: ccache needs the sloppiness below, set for
# its runs by the top CMakeLists.txt.
option(VELTRANO_PRECOMPILED_HEADERS "Compile the common headers once per kind of target" ON)

set(VELTRANO_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

function(veltrano_pch_host kind libs)
  if(NOT VELTRANO_PRECOMPILED_HEADERS)
    return()
  endif()
  add_library(veltrano_pch_${kind} OBJECT ${VELTRANO_PCH_DIR}/host.cpp)
  target_link_libraries(veltrano_pch_${kind} PRIVATE ${libs})
  target_precompile_headers(veltrano_pch_${kind} PRIVATE ${VELTRANO_PCH_DIR}/${kind}.h)
endfunction()

# veltrano_precompiled(target KIND): `target` reuses the headers of KIND
# (core, widgets, test_core, test_widgets).
function(veltrano_precompiled target kind)
  if(VELTRANO_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM veltrano_pch_${kind})
  endif()
endfunction()
