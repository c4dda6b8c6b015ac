# Windows x64 (g++-mingw-w64-x86-64, its POSIX-threads variant), run under wine. The closing
# pause is the command interpreter's "PAUSE" here, and the cosine our own (MinGW-w64's is not
# accurate for large arguments).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(cross_triple x86_64-w64-mingw32)
set(cross_compiler_suffix -posix)
set(cross_emulator wine)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# No link time in the executables' headers: the same sources link to the same bytes, so that a
# test executable's passed run under wine is found again by another build (run_unless_passed.sh).
set(cross_link_flags "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")
include(${CMAKE_CURRENT_LIST_DIR}/cross_toolchain.cmake)
