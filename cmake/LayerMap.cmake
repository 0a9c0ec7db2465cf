# The map the layer test reads: every target of the project with its source
# files and the targets it links. Every target shares one include root, so the
# compiler lets any file include any header; the test compares the includes
# with this map instead (tests/layers).
#
# One line per fact, fields separated by a tab:
#   target   NAME
#   source   NAME   PATH   (relative to the project root)
#   link     NAME   DEP    (what NAME links itself)
#   passes   NAME   DEP    (what NAME passes on to those linking it)

# Every build-system target of `dir` and of the folders below it.
function(_veltrano_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    _veltrano_targets_below(${folder} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The names a link list gives, without the generator expression a static
# library wraps its private links in.
function(_veltrano_link_names target property out)
  get_target_property(entries ${target} ${property})
  set(names)
  if(entries)
    foreach(entry IN LISTS entries)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" entry "${entry}")
      list(APPEND names "${entry}")
    endforeach()
  endif()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# The target's source files inside the source tree, relative to its root.
function(_veltrano_tree_sources target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  set(paths)
  if(sources)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE path)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${path} NORMALIZE in_tree)
      cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${path} NORMALIZE in_build)
      if(in_tree AND NOT in_build)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
        list(APPEND paths ${relative})
      endif()
    endforeach()
  endif()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

# Writes the map to `file`; call it once every target is defined.
function(veltrano_write_layer_map file)
  _veltrano_targets_below(${PROJECT_SOURCE_DIR} targets)
  set(lines)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    string(APPEND lines "target\t${target}\n")
    _veltrano_tree_sources(${target} sources)
    foreach(source IN LISTS sources)
      string(APPEND lines "source\t${target}\t${source}\n")
    endforeach()
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      _veltrano_link_names(${target} LINK_LIBRARIES links)
      foreach(link IN LISTS links)
        string(APPEND lines "link\t${target}\t${link}\n")
      endforeach()
    endif()
    _veltrano_link_names(${target} INTERFACE_LINK_LIBRARIES passed)
    foreach(link IN LISTS passed)
      string(APPEND lines "passes\t${target}\t${link}\n")
    endforeach()
  endforeach()
  # Written only when it changes, so that a new configure does not touch it.
  file(CONFIGURE OUTPUT ${file} CONTENT "${lines}" @ONLY)
endfunction()
