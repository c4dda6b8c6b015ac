# 32-bit x86 Linux (g++-i686-linux-gnu). Its static programs run on an x86-64 Linux kernel as
# they are, so the tests run without an emulator. Here `long double` is the x87 extended format.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(cross_triple i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross_toolchain.cmake)
