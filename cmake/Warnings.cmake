# One place for the warning set, so every target is held to the same standard.
add_library(tolvenna_warnings INTERFACE)
target_compile_options(tolvenna_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wold-style-cast
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(TOLVENNA_WERROR)
  target_compile_options(tolvenna_warnings INTERFACE -Werror)
endif()
if(TOLVENNA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
