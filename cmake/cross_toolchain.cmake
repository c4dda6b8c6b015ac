# What every cross build here shares: Debian's cross compiler for `cross_triple`, its libraries and
# headers only from the target's root, the programs run by `cross_emulator` (when set), and static
# linking, so that the programs run under the emulator, or on the target, without its libraries.
# Each toolchain file sets CMAKE_SYSTEM_NAME, CMAKE_SYSTEM_PROCESSOR, cross_triple and, where
# needed, cross_compiler_suffix, cross_emulator and cross_link_flags, then includes this file.
set(CMAKE_C_COMPILER ${cross_triple}-gcc${cross_compiler_suffix})
set(CMAKE_CXX_COMPILER ${cross_triple}-g++${cross_compiler_suffix})
set(CMAKE_FIND_ROOT_PATH /usr/${cross_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(NOT cross_link_flags)
    set(cross_link_flags -static)
endif()
set(CMAKE_EXE_LINKER_FLAGS_INIT ${cross_link_flags})
if(cross_emulator)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${cross_emulator})
endif()
