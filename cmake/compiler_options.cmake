# Options every target of the project is built with. Warnings become errors through CMake's own
# CMAKE_COMPILE_WARNING_AS_ERROR (the presets set it in CI).
#
# Every floating-point rounding is a result the user sees, so the compiler may neither contract
# a multiply and an add into one rounding nor relax IEEE semantics.
function(apply_project_options target)
    if(MSVC)
        # Standard conformance, strict IEEE arithmetic; the C runtime's advice to use its own
        # *_s functions instead of the standard ones (C4996) does not apply to portable code.
        target_compile_options(${target} PRIVATE /W4 /permissive- /fp:strict)
        target_compile_definitions(${target}
            PRIVATE _CRT_SECURE_NO_WARNINGS _CRT_NONSTDC_NO_WARNINGS _SCL_SECURE_NO_WARNINGS)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off
                                                 -fno-fast-math)
    endif()
endfunction()
