# Windows x64 (g++-mingw-w64-x86-64, its POSIX-threads variant), run under wine. The closing
# pause is the command interpreter's "PAUSE" here, and the cosine our own (MinGW-w64's is not
# accurate for large arguments).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(cross_triple x86_64-w64-mingw32)
set(cross_compiler_suffix -posix)
set(cross_emulator wine)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(cross_link_flags "-static -static-libgcc -static-libstdc++")
include(${CMAKE_CURRENT_LIST_DIR}/cross_toolchain.cmake)
