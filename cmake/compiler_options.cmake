# project_options: the options every target of the project is built with, said once; each target
# links it. Warnings become errors through CMake's own CMAKE_COMPILE_WARNING_AS_ERROR (set by the
# presets in CI). The language, C++20 without compiler extensions, is set once for every target
# in the top CMakeLists.txt (CMAKE_CXX_STANDARD, CMAKE_CXX_EXTENSIONS).
#
# Every floating-point rounding is a result the user sees, so the compiler may neither contract
# a multiply and an add into one rounding nor relax IEEE semantics, and each float operation
# rounds to float (FLT_EVAL_METHOD 0, which output/step_function.h asserts): a step written the
# natural way, `x / 2.0F + 1.0F / x`, gives the same bits on every platform.
include(CheckCXXSourceCompiles)
add_library(project_options INTERFACE)
if(MSVC)
    # Standard conformance, strict IEEE arithmetic (32-bit x86 uses SSE2 for float and double by
    # default since Visual C++ 2012); the C runtime's advice to use its own *_s functions instead
    # of the standard ones (C4996) does not apply to portable code.
    target_compile_options(project_options INTERFACE /W4 /permissive- /fp:strict)
    target_compile_definitions(project_options
        INTERFACE _CRT_SECURE_NO_WARNINGS _CRT_NONSTDC_NO_WARNINGS _SCL_SECURE_NO_WARNINGS)
else()
    target_compile_options(project_options
        INTERFACE -Wall -Wextra -Wpedantic -ffp-contract=off -fno-fast-math)
    # On 32-bit x86 GCC computes float and double in the x87 unit by default and keeps
    # intermediate results at its 64-bit significand: `x / 2.0F + 1.0F / x` then rounds twice
    # (to 64 bits, then to float when stored) and differs from every other platform in the last
    # bit. With SSE2 each float and double operation rounds to its own format; `long double`
    # stays the x87 extended format, which the repeller's step uses on purpose. Our 32-bit x86
    # build is a test target (the i686 preset), not a package, so the SSE2 it requires (every
    # x86 processor since 2003) leaves no user's machine out.
    check_cxx_source_compiles([[
#if !defined(__i386__)
#error "not 32-bit x86"
#endif
int main() {}
]] target_is_32_bit_x86)
    if(target_is_32_bit_x86)
        target_compile_options(project_options INTERFACE -msse2 -mfpmath=sse)
    endif()
    # The source folder's path is written into no object (__FILE__ in the tests' assertions,
    # debug information): a clone in another folder builds byte-identical executables, so that a
    # long check kept for an executable and the compiler cache serve every clone.
    target_compile_options(project_options INTERFACE "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
endif()
