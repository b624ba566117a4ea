# Checks that every file under src/ includes only what its layer may see,
# and fails naming each file and line that reaches the wrong way.
#
#   cmake -DSOURCE_DIR=<src folder> [-DSTAMP=<file>] -P cmake/LayerCheck.cmake
#
# The build runs it whenever a source changes; STAMP is written only when
# every include is in order.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "LayerCheck: SOURCE_DIR must name the source folder")
endif()

# The layers, bottom to top. Each has the folders (under src/) its files are
# in, and the folders and outside libraries its files may include from.
set(_layers runtime_platform runtime_display runtime_render runtime_window api clips game_data game_models game app)

set(_in_runtime_platform runtime/platform)
set(_sees_runtime_platform runtime/platform)
set(_libs_runtime_platform SDL curl png)

set(_in_runtime_display runtime/display)
set(_sees_runtime_display runtime/platform runtime/display)

set(_in_runtime_render runtime/render)
set(_sees_runtime_render runtime/platform runtime/display runtime/render)
set(_libs_runtime_render cairo pango)

set(_in_runtime_window runtime/window)
set(_sees_runtime_window runtime/platform runtime/display runtime/render runtime/window)
set(_libs_runtime_window SDL cairo)

# The menu library stands on the runtime, but not on its window.
set(_in_api api)
set(_sees_api runtime/platform runtime/display runtime/render api)

# The game's art stands on the menu library and the runtime, and knows
# nothing of the game that shows it.
set(_in_clips clips)
set(_sees_clips runtime/platform runtime/display runtime/render api clips)

# Inside the game: the saved state and the catalogues know nothing of the
# rest; the models and the managers reach the hub and each other, but never
# a screen (a model tells a screen through an interface the screen
# implements). A folder is held to the first layer that names it.
set(_in_game_data varovaZadi/data)
set(_sees_game_data runtime/platform runtime/display runtime/render api clips varovaZadi/data)
set(_in_game_models varovaZadi/models varovaZadi/managers)
set(_sees_game_models runtime/platform runtime/display runtime/render api clips varovaZadi/data varovaZadi/models
    varovaZadi/managers varovaZadi/core varovaZadi/events)

# The game stands on its art, the menu library and the runtime, but not on
# the window.
set(_in_game varovaZadi)
set(_sees_game runtime/platform runtime/display runtime/render api clips varovaZadi)

set(_in_app app)
set(_sees_app runtime/platform runtime/display runtime/render runtime/window api clips varovaZadi app)
set(_libs_app SDL cairo pango curl png)

# Outside libraries a layer may not reach unless it names them, by the
# pattern of their headers' names.
set(_lib_pattern_SDL "^SDL")
set(_lib_pattern_cairo "^cairo")
set(_lib_pattern_pango "^pango")
set(_lib_pattern_curl "^curl/")
set(_lib_pattern_png "^(png\\.h|libpng)")
set(_libs SDL cairo pango curl png)

# The layer of a folder under src/ ("" when none holds it).
function(_layer_of relative out)
  set(${out} "" PARENT_SCOPE)
  foreach(layer IN LISTS _layers)
    foreach(dir IN LISTS _in_${layer})
      if(relative STREQUAL dir OR relative MATCHES "^${dir}/")
        set(${out} ${layer} PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
endfunction()

# The folders at the top of src/ ("runtime", "api", ...): an include in angle
# brackets that starts with one of them names a file of ours, not a library's,
# and is held to the layers like a quoted one.
set(_roots "")
foreach(layer IN LISTS _layers)
  foreach(dir IN LISTS _in_${layer})
    string(REGEX REPLACE "/.*$" "" _top "${dir}")
    list(APPEND _roots ${_top})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES _roots)

# What is wrong with one line of a file of the layer ("" when nothing is).
function(_fault_of layer line out)
  set(${out} "" PARENT_SCOPE)
  if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
    set(target "${CMAKE_MATCH_1}")
    set(shown "\"${target}\"")
  elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
    set(target "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "/.*$" "" top "${target}")
    if(NOT target MATCHES "/" OR NOT top IN_LIST _roots)
      foreach(lib IN LISTS _libs)
        if(target MATCHES "${_lib_pattern_${lib}}" AND NOT lib IN_LIST _libs_${layer})
          set(${out} "the ${layer} layer may not use ${lib} (<${target}>)" PARENT_SCOPE)
          return()
        endif()
      endforeach()
      return()
    endif()
    set(shown "<${target}>")
  else()
    return()
  endif()

  foreach(dir IN LISTS _sees_${layer})
    if(target MATCHES "^${dir}/")
      return()
    endif()
  endforeach()
  string(REGEX REPLACE "/[^/]*$" "" folder "${target}")
  _layer_of("${folder}" theirs)
  if(theirs STREQUAL "")
    set(${out} "${shown} is not named from src/ by its full path" PARENT_SCOPE)
  else()
    string(REPLACE ";" " " sees "${_sees_${layer}}")
    set(${out} "the ${layer} layer may not include ${shown} of the ${theirs} layer; it sees ${sees}" PARENT_SCOPE)
  endif()
endfunction()

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
get_filename_component(_root "${SOURCE_DIR}/.." ABSOLUTE)
file(GLOB_RECURSE _files "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(SORT _files)
set(_faults 0)

foreach(file IN LISTS _files)
  file(RELATIVE_PATH rel "${SOURCE_DIR}" "${file}")
  _layer_of("${rel}" layer)
  if(layer STREQUAL "")
    continue()
  endif()
  # Most files are in order: only those with a faulty include are read
  # line by line, for the line numbers.
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include" ENCODING UTF-8)
  set(faulty FALSE)
  foreach(line IN LISTS includes)
    _fault_of(${layer} "${line}" fault)
    if(fault)
      set(faulty TRUE)
      break()
    endif()
  endforeach()
  if(NOT faulty)
    continue()
  endif()

  # One list element a line: what CMake would read as list syntax is
  # neutralised first (no include line holds any of it).
  file(READ "${file}" content)
  string(REPLACE "\\" "/" content "${content}")
  string(REPLACE "[" "(" content "${content}")
  string(REPLACE "]" ")" content "${content}")
  string(REPLACE ";" "," content "${content}")
  string(REPLACE "\r" "" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  file(RELATIVE_PATH shown "${_root}" "${file}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    _fault_of(${layer} "${line}" fault)
    if(fault)
      message("${shown}:${number}: error: ${fault}")
      math(EXPR _faults "${_faults} + 1")
    endif()
  endforeach()
endforeach()

if(_faults GREATER 0)
  message(FATAL_ERROR "${_faults} include(s) reach the wrong way across the layers (the table of what each "
                      "layer sees is at the top of cmake/LayerCheck.cmake)")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
