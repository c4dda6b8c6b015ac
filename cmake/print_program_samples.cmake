# cmake -P print_program_samples.cmake
# Prints each program of the list (programs.cmake) on a line of its own, for shell scripts:
# its name, its sample run's start value and count, that run's result lines separated by blanks,
# and the g(x) it answers first (empty for a program that asks for none), the five fields
# separated by tabs.
include(${CMAKE_CURRENT_LIST_DIR}/program_list.cmake)
foreach(program IN LISTS PROGRAMS)
    list(GET PROGRAM_${program}_SAMPLE 0 start)
    list(GET PROGRAM_${program}_SAMPLE 1 count)
    list(JOIN PROGRAM_${program}_FIGURES " " figures)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${program}\t${start}\t${count}\t${figures}\t${PROGRAM_${program}_FUNCTION}")
endforeach()
