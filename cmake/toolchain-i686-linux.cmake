# 32-bit x86 Linux (g++-i686-linux-gnu). Its static programs run on an x86-64 Linux kernel as
# they are, so the tests run without an emulator, where the kernel runs 32-bit programs; a kernel
# built or booted without that (as some virtual machines are) runs them under qemu-i386. The
# cross C library's own dynamic loader, itself a 32-bit program, tells which. Here `long double`
# is the x87 extended format.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(cross_triple i686-linux-gnu)
execute_process(COMMAND /usr/${cross_triple}/lib/ld-linux.so.2 --version
                RESULT_VARIABLE runs_32_bit_programs OUTPUT_QUIET ERROR_QUIET)
if(NOT runs_32_bit_programs EQUAL 0)
    set(cross_emulator qemu-i386)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/cross_toolchain.cmake)
