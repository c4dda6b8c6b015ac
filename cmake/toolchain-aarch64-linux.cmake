# aarch64 Linux (g++-aarch64-linux-gnu), run under qemu-aarch64 (qemu-user). Here `long double`
# has a 113-bit significand, so the linear step takes its exact integer path.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(cross_triple aarch64-linux-gnu)
set(cross_emulator qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/cross_toolchain.cmake)
