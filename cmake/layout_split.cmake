# The game is built once per screen layout, but many of its files never look at the layout: they
# compile to the same objects for both programs. tolvane_layout_sources() compiles those once.
#
# A file depends on the layout when it, or a file of this tree it reaches through its includes
# ("..." or <...>, include cycles followed to the end), names TOLVANE_SCREEN. Every file read is a
# configure dependency, so an edit that changes the answer makes CMake look again.
# The objects compiled once are compiled with no layout at all, and with its name poisoned
# (layout/shared_object.h): should this scan, or a stale answer, ever put a dependent file among
# them, by whatever path the file reaches the layout, the build stops with an error, never a
# wrong game.

# Reads <file> once: whether it names TOLVANE_SCREEN, and the files of this tree that its
# includes, "..." or <...>, may reach (every candidate that exists, beside the file or from the
# top of the tree: more than the compiler reads, never less).
function(_tolvane_layout_read file)
  get_property(read GLOBAL PROPERTY "TOLVANE_LAYOUT_NAMES_${file}" SET)
  if(read)
    return()
  endif()
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  get_filename_component(dir ${file} DIRECTORY)
  file(STRINGS ${file} lines REGEX "TOLVANE_SCREEN|^[ \t]*#[ \t]*include")
  set(names FALSE)
  set(headers "")
  foreach(line IN LISTS lines)
    if(line MATCHES "TOLVANE_SCREEN")
      set(names TRUE)
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
      foreach(candidate ${dir}/${CMAKE_MATCH_1} ${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1})
        if(EXISTS ${candidate} AND NOT IS_DIRECTORY ${candidate})
          get_filename_component(candidate ${candidate} ABSOLUTE)
          list(APPEND headers ${candidate})
        endif()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  set_property(GLOBAL PROPERTY "TOLVANE_LAYOUT_NAMES_${file}" ${names})
  set_property(GLOBAL PROPERTY "TOLVANE_LAYOUT_INCLUDES_${file}" ${headers})
endfunction()

# Sets <result> to TRUE when <file>, or a file it reaches through its includes, names
# TOLVANE_SCREEN. <depth> is how many files are being followed above it; <low> is set to the
# lowest depth of such a file that the answer met again (an include cycle), <depth> if none.
# A "no" that met a file still being followed is not final, so it is not kept: the file is
# answered again when it is next reached, and only the cycle's first file keeps its answer.
function(_tolvane_layout_dependent file depth result low)
  set(${low} ${depth} PARENT_SCOPE)
  get_property(known GLOBAL PROPERTY "TOLVANE_LAYOUT_${file}" SET)
  if(known)
    get_property(dependent GLOBAL PROPERTY "TOLVANE_LAYOUT_${file}")
    set(${result} ${dependent} PARENT_SCOPE)
    return()
  endif()
  get_property(open GLOBAL PROPERTY "TOLVANE_LAYOUT_OPEN_${file}")
  if(NOT "${open}" STREQUAL "")
    set(${result} FALSE PARENT_SCOPE)
    set(${low} ${open} PARENT_SCOPE)
    return()
  endif()
  _tolvane_layout_read(${file})
  get_property(dependent GLOBAL PROPERTY "TOLVANE_LAYOUT_NAMES_${file}")
  get_property(headers GLOBAL PROPERTY "TOLVANE_LAYOUT_INCLUDES_${file}")
  set_property(GLOBAL PROPERTY "TOLVANE_LAYOUT_OPEN_${file}" ${depth})
  set(lowest ${depth})
  math(EXPR next "${depth} + 1")
  foreach(header IN LISTS headers)
    if(dependent)
      break()
    endif()
    _tolvane_layout_dependent(${header} ${next} dependent reached)
    if(reached LESS lowest)
      set(lowest ${reached})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY "TOLVANE_LAYOUT_OPEN_${file}" "")
  if(dependent OR lowest EQUAL depth)
    set_property(GLOBAL PROPERTY "TOLVANE_LAYOUT_${file}" ${dependent})
  endif()
  set(${result} ${dependent} PARENT_SCOPE)
  set(${low} ${lowest} PARENT_SCOPE)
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
    _tolvane_layout_dependent(${source} 0 depends reached)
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
    # Built once, so built with no layout at all: any mention of one there stops the build.
    target_compile_options(${name}_common PRIVATE
                           "SHELL:-include ${CMAKE_SOURCE_DIR}/layout/shared_object.h")
    list(APPEND dependent $<TARGET_OBJECTS:${name}_common>)
  endif()
  set(${name}_SOURCES ${dependent} PARENT_SCOPE)
endfunction()
