# Fails when a source outside platform/ and bench/ includes SDL, FluidSynth, FreeType,
# fontconfig or iconv, or when the game calls the platform layer past the framework. The SDL
# backend's own tests may hold its output against SDL's.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.hpp ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.cc)
set(offenders "")
foreach(src ${sources})
  if(src MATCHES "^(platform|bench|build[^/]*|tests/platform_sdl)/")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${src} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    if(line MATCHES "[<\"/](SDL[^>\"]*|fluidsynth[^>\"]*|ft2build\\.h|freetype/[^>\"]*|fontconfig/[^>\"]*|iconv\\.h)[>\"]")
      list(APPEND offenders "${src}: ${line}")
    endif()
  endforeach()
endforeach()
file(GLOB_RECURSE game_sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/game/* ${SOURCE_DIR}/bosses/* ${SOURCE_DIR}/enemies/* ${SOURCE_DIR}/player/*
     ${SOURCE_DIR}/layout/*)
foreach(src ${game_sources})
  file(STRINGS ${SOURCE_DIR}/${src} lines REGEX "plat::|^[ \t]*#[ \t]*include[ \t]*[<\"]platform/")
  if(lines)
    list(APPEND offenders "${src}: game code reaching the platform past the framework")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n" text)
  message(FATAL_ERROR "System library headers outside platform/, or platform calls in the game:\n${text}")
endif()
message(STATUS "platform boundary kept")
