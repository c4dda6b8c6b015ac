# Options every target of the project is built with.
#
# Every floating-point rounding is a result the user sees, so the compiler may neither contract
# a multiply and an add into one rounding nor relax IEEE semantics.
option(WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(apply_project_options target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /fp:strict)
        if(WARNINGS_AS_ERRORS)
            target_compile_options(${target} PRIVATE /WX)
        endif()
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off
                                                 -fno-fast-math)
        if(WARNINGS_AS_ERRORS)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
endfunction()
