# The game is built once per screen layout, but many of its files never look at the layout: they
# compile to the same objects for both programs. tolvane_layout_sources() compiles those once.
#
# A file depends on the layout when it, or a header of this tree it includes (followed through
# its own includes), names TOLVANE_SCREEN. Every file read is a configure dependency, so an edit
# that changes the answer makes CMake look again. Should a stale answer ever put a dependent file
# among the shared ones, layout/layout_profile.h stops the build with an error, never a wrong game.

# Sets <result> to TRUE when <file> depends on the screen layout. Answers are kept per file.
function(_tolvane_layout_dependent file result)
  get_property(known GLOBAL PROPERTY "TOLVANE_LAYOUT_${file}" SET)
  if(known)
    get_property(dependent GLOBAL PROPERTY "TOLVANE_LAYOUT_${file}")
    set(${result} ${dependent} PARENT_SCOPE)
    return()
  endif()
  # Taken as independent while its own includes are followed: a cycle ends here.
  set_property(GLOBAL PROPERTY "TOLVANE_LAYOUT_${file}" FALSE)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  get_filename_component(dir ${file} DIRECTORY)
  file(STRINGS ${file} lines REGEX "TOLVANE_SCREEN|^[ \t]*#[ \t]*include[ \t]*\"")
  set(dependent FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "TOLVANE_SCREEN")
      set(dependent TRUE)
    elseif(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(name ${CMAKE_MATCH_1})
      set(header "")
      if(EXISTS ${dir}/${name})
        set(header ${dir}/${name})
      elseif(EXISTS ${CMAKE_SOURCE_DIR}/${name})
        set(header ${CMAKE_SOURCE_DIR}/${name})
      endif()
      if(header)
        get_filename_component(header ${header} ABSOLUTE)
        _tolvane_layout_dependent(${header} dependent)
      endif()
    endif()
    if(dependent)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY "TOLVANE_LAYOUT_${file}" ${dependent})
  set(${result} ${dependent} PARENT_SCOPE)
endfunction()

# tolvane_layout_sources(<name> SOURCES <source>... LINK <library>...): the sources that do not
# depend on the layout are compiled once, into the object library <name>_common, with the LINK
# libraries' usage requirements; <name>_SOURCES, set in the caller, is what each layout's own
# target lists: the layout-dependent sources and the common objects.
function(tolvane_layout_sources name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  set(common "")
  set(dependent "")
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source ${source} ABSOLUTE)
    _tolvane_layout_dependent(${source} depends)
    if(depends)
      list(APPEND dependent ${source})
    else()
      list(APPEND common ${source})
    endif()
  endforeach()
  list(LENGTH common shared)
  list(LENGTH dependent own)
  message(STATUS "${name}: ${shared} files compiled once, ${own} once per screen layout")
  if(common)
    add_library(${name}_common OBJECT ${common})
    target_link_libraries(${name}_common PRIVATE ${ARG_LINK})
    list(APPEND dependent $<TARGET_OBJECTS:${name}_common>)
  endif()
  set(${name}_SOURCES ${dependent} PARENT_SCOPE)
endfunction()
