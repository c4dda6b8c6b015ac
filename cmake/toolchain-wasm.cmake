# WebAssembly with Debian's Emscripten (em++ 3.1.6), the programs and tests run under node.
# -sNODERAWFS=1 gives them the real standard streams and files; -sEXIT_RUNTIME=1 makes main's
# return value node's exit status. node 20 loads Emscripten 3.1.6's .wasm only without its
# experimental fetch. Emscripten's optimiser, run when a program is linked, loads acorn from
# Debian's node modules: every link runs with NODE_PATH=/usr/share/nodejs.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1")
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
