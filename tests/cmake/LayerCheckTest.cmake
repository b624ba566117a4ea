# The layer check against small source trees made here, one case each: the
# includes it must let through and those it must stop, with the file and
# line it must name.
#
#   cmake -DCHECK=<cmake/LayerCheck.cmake> -DWORK=<scratch folder> -P LayerCheckTest.cmake
cmake_minimum_required(VERSION 3.25)

set(_failures 0)

# case(<name> <file under src/> <contents> <expected: "ok" or a regex of the report>)
function(check_case name file contents expected)
  set(root "${WORK}/${name}")
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/src/${file}" "${contents}")
  # A neighbour in order, so the check has more than the one file to read.
  file(WRITE "${root}/src/runtime/display/Clip.h" "#pragma once\n#include \"runtime/platform/Clock.h\"\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${root}/src" "-DSTAMP=${root}/stamp" -P "${CHECK}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(report "${out}${err}")
  if(expected STREQUAL "ok")
    if(NOT rc EQUAL 0 OR NOT EXISTS "${root}/stamp")
      message(SEND_ERROR "${name}: should pass, but the check said:\n${report}")
      math(EXPR _failures "${_failures} + 1")
      set(_failures ${_failures} PARENT_SCOPE)
    endif()
  else()
    if(rc EQUAL 0 OR EXISTS "${root}/stamp" OR NOT report MATCHES "${expected}")
      message(SEND_ERROR "${name}: should fail naming /${expected}/, but got (exit ${rc}):\n${report}")
      math(EXPR _failures "${_failures} + 1")
      set(_failures ${_failures} PARENT_SCOPE)
    endif()
  endif()
endfunction()

set(head "#pragma once\n\n#include <string>\n")

check_case(game_on_window "varovaZadi/screens/Bad.cpp"
  "${head}#include \"runtime/display/Clip.h\"\n#include \"runtime/window/GameRunner.h\"\n"
  "src/varovaZadi/screens/Bad\\.cpp:5: error: the game layer may not include \"runtime/window/GameRunner\\.h\"")
check_case(clips_on_window "clips/frontend/Art.h" "${head}\n#include \"runtime/window/StageFit.h\"\n"
  "src/clips/frontend/Art\\.h:5: error: the clips layer")
# The art is drawn without knowing the game that shows it.
foreach(game_part "screens/TitleScreen.h" "managers/SoundManager.h" "core/GameModule.h")
  string(REGEX REPLACE "[/.]" "_" case_name "clips_on_${game_part}")
  check_case(${case_name} "clips/hud/Meter.cpp" "#include \"clips/art/ArtKit.h\"\n#include \"varovaZadi/${game_part}\"\n"
    "src/clips/hud/Meter\\.cpp:2: error: the clips layer may not include \"varovaZadi/${game_part}\" of the game(_models)? layer")
endforeach()
check_case(menu_library_on_game "api/assets/Frame.cpp" "#include \"varovaZadi/core/GameModule.h\"\n"
  "src/api/assets/Frame\\.cpp:1: error: the api layer may not include \"varovaZadi/core/GameModule\\.h\" of the game layer")
check_case(menu_library_on_window "api/Front.h" "#include \"runtime/window/GameWindow.h\"\n"
  "src/api/Front\\.h:1: error: the api layer")
check_case(display_on_render "runtime/display/Stage.cpp" "#include \"runtime/render/RasterCache.h\"\n"
  "src/runtime/display/Stage\\.cpp:1: error: the runtime_display layer may not include")
check_case(platform_on_display "runtime/platform/Store.cpp" "#  include \"runtime/display/Event.h\"\n"
  "src/runtime/platform/Store\\.cpp:1: error")
check_case(game_on_sdl "varovaZadi/managers/Music.cpp" "${head}#include <SDL_mixer.h>\n"
  "src/varovaZadi/managers/Music\\.cpp:4: error: the game_models layer may not use SDL")
check_case(menu_library_on_cairo "api/utils/Draw.cpp" "#include <cairo/cairo.h>\n" "error: the api layer may not use cairo")
# Inside the game: a model tells a screen through an interface, and the
# saved state stands on nothing of the game but itself.
check_case(model_on_screen "varovaZadi/models/Burger.cpp" "#include \"varovaZadi/core/GameModule.h\"\n#include \"varovaZadi/screens/GameHUD.h\"\n"
  "src/varovaZadi/models/Burger\\.cpp:2: error: the game_models layer may not include \"varovaZadi/screens/GameHUD\\.h\" of the game layer")
check_case(manager_on_screen "varovaZadi/managers/Crowd.cpp" "#include <varovaZadi/screens/OrderScreen.h>\n"
  "src/varovaZadi/managers/Crowd\\.cpp:1: error: the game_models layer may not include <varovaZadi/screens/OrderScreen\\.h>")
check_case(data_on_core "varovaZadi/data/Slot.cpp" "#include \"varovaZadi/data/Slot.h\"\n#include \"varovaZadi/core/GameModule.h\"\n"
  "src/varovaZadi/data/Slot\\.cpp:2: error: the game_data layer may not include \"varovaZadi/core/GameModule\\.h\" of the game layer")
check_case(model_on_what_it_sees "varovaZadi/models/Good.cpp"
  "#include \"varovaZadi/core/GameModule.h\"\n#include \"varovaZadi/data/UserData.h\"\n#include \"varovaZadi/managers/SoundManager.h\"\n#include \"varovaZadi/events/GameControls.h\"\n#include \"clips/kitchen/GrillLayout.h\"\n"
  ok)
# Our own files named in angle brackets are held to the layers all the same.
check_case(angle_game_on_window "varovaZadi/screens/Bad.cpp" "${head}#include <runtime/window/Window.h>\n"
  "src/varovaZadi/screens/Bad\\.cpp:4: error: the game layer may not include <runtime/window/Window\\.h> of the runtime_window layer")
check_case(angle_clips_on_game "clips/lobby/Art.cpp" "#include<varovaZadi/screens/OrderScreen.h>\n"
  "src/clips/lobby/Art\\.cpp:1: error: the clips layer may not include <varovaZadi/screens/OrderScreen\\.h>")
check_case(angle_menu_library_on_game "api/Front.cpp" "# include <varovaZadi/core/GameModule.h>\n" "src/api/Front\\.cpp:1: error: the api layer")
check_case(angle_unrooted "runtime/display/Tree.cpp" "#include <runtime/Tree.h>\n" "Tree\\.cpp:1: error: <runtime/Tree\\.h> is not named from src/")
check_case(unrooted "varovaZadi/data/Thing.cpp" "#include \"Thing.h\"\n" "Thing\\.cpp:1: error: \"Thing\\.h\" is not named from src/")
# Line numbers hold past what CMake would read as list syntax.
check_case(line_numbers "varovaZadi/data/Table.cpp"
  "int a[2] = {1, 2};\nint b[\n3];\nconst char* s = \"a\\\\\";\n// ;;\n#include \"runtime/window/X.h\"\n"
  "Table\\.cpp:6: error")

check_case(game_on_what_it_sees "varovaZadi/core/Good.cpp"
  "${head}#include \"api/QuarrowAPI.h\"\n#include \"clips/art/Pen.h\"\n#include \"runtime/render/RenderQuality.h\"\n#include <nlohmann/json.hpp>\n// #include \"runtime/window/GameRunner.h\"\n"
  ok)
check_case(app_on_everything "app/main.cpp"
  "#include \"runtime/window/GameRunner.h\"\n#include \"varovaZadi/core/GameModule.h\"\n#include <SDL.h>\n" ok)
check_case(window_on_render "runtime/window/GameWindow.h" "#include <SDL.h>\n#include \"runtime/render/RenderSystem.h\"\n" ok)
check_case(clips_on_what_it_sees "clips/serving/Art.cpp"
  "#include <runtime/display/Clip.h>\n#include \"api/utils/Tracer.h\"\n#include \"clips/art/Pen.h\"\n#include <nlohmann/json.hpp>\n#include <apis/sdk.h>\n"
  ok)
check_case(game_on_what_it_sees_in_angles "varovaZadi/screens/Good.cpp"
  "#include <clips/StageEdges.h>\n#include <varovaZadi/core/GameModule.h>\n#include <runtime/render/RenderQuality.h>\n" ok)

if(_failures GREATER 0)
  message(FATAL_ERROR "${_failures} layer check case(s) failed")
endif()
message(STATUS "every layer check case held")
