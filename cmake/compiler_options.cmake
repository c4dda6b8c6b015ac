# project_options: the options every target of the project is built with, said once; each target
# links it. Warnings become errors through CMake's own CMAKE_COMPILE_WARNING_AS_ERROR (set by the
# presets in CI).
#
# Every floating-point rounding is a result the user sees, so the compiler may neither contract
# a multiply and an add into one rounding nor relax IEEE semantics.
add_library(project_options INTERFACE)
if(MSVC)
    # Standard conformance, strict IEEE arithmetic; the C runtime's advice to use its own *_s
    # functions instead of the standard ones (C4996) does not apply to portable code.
    target_compile_options(project_options INTERFACE /W4 /permissive- /fp:strict)
    target_compile_definitions(project_options
        INTERFACE _CRT_SECURE_NO_WARNINGS _CRT_NONSTDC_NO_WARNINGS _SCL_SECURE_NO_WARNINGS)
else()
    target_compile_options(project_options
        INTERFACE -Wall -Wextra -Wpedantic -ffp-contract=off -fno-fast-math)
    # The source folder's path is written into no object (__FILE__ in the tests' assertions,
    # debug information): a clone in another folder builds byte-identical executables, so that a
    # long check kept for an executable and the compiler cache serve every clone.
    target_compile_options(project_options INTERFACE "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
endif()
