# The web page: Debian's Emscripten (em++ 3.1.6) as for the programs under node
# (toolchain-wasm.cmake), but with the page as their terminal instead of node's files; web/ adds
# the page's link options.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(WEB_PAGE ON CACHE BOOL "Build the two programs into one web page" FORCE)
