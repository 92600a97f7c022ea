# Compiler settings shared by every target of the game.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

add_library(quintaro_warnings INTERFACE)
target_compile_options(quintaro_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough -Werror)
# GCC 12's checks that run inside the optimiser (null dereference, array bounds, buffer overflows)
# report false ones in libstdc++'s sorts, streams and strings at -O2 and do nothing unoptimised, so
# they would only ever break release builds.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(quintaro_warnings INTERFACE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

if(QUINTARO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The layers go whole into the shared core library.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Declares a layer of the game: every .cpp below DIR goes into one static library, so a
# new file needs no edit here. Includes are rooted at src/.
function(quintaro_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PRIVATE quintaro_warnings PUBLIC ${ARGN})
endfunction()
