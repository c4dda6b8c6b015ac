# 32-bit ARM Linux (armhf, as on Raspberry Pi OS; g++-arm-linux-gnueabihf), run under qemu-arm
# (qemu-user). Here `long double` is the double format and no 128-bit integer type exists: the
# linear step takes its exact integer path on two-word integers.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(cross_triple arm-linux-gnueabihf)
set(cross_emulator qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/cross_toolchain.cmake)
