# Reads the list of programs (programs.cmake at the project's root) into variables of the scope
# that includes this file, in a build or in a `cmake -P` script alike:
#   PROGRAMS                      the names, in the list's order;
#   PROGRAM_<name>_TITLE          the first line the program prints;
#   PROGRAM_<name>_SAMPLE         its sample run's answers: start value;count;
#   PROGRAM_<name>_FIGURES        the result lines of the sample run;
#   PROGRAM_<name>_PICTURE        start value;count;curve;low;high of its cobweb picture;
#   PROGRAM_<name>_DESCRIPTION    lines of the package description;
#   PROGRAM_<name>_LIESMICH       lines of the LIESMICH files.
# A missing or malformed field stops the configuration with the program's name.

macro(program name)
    cmake_parse_arguments(program_entry "" "TITLE" "SAMPLE;FIGURES;PICTURE;DESCRIPTION;LIESMICH" ${ARGN})
    if(NOT "${name}" MATCHES "^[a-z][a-z0-9_]*$")
        message(FATAL_ERROR "programs.cmake: \"${name}\" is no program name (lower case, digits, _)")
    endif()
    foreach(field TITLE SAMPLE FIGURES PICTURE DESCRIPTION LIESMICH)
        if(NOT DEFINED program_entry_${field})
            message(FATAL_ERROR "programs.cmake: ${name} has no ${field}")
        endif()
    endforeach()
    if(program_entry_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "programs.cmake: ${name}: unknown words ${program_entry_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT program_entry_TITLE MATCHES "^[] !#-[^-~]+$")
        message(FATAL_ERROR "programs.cmake: ${name}: the TITLE is printable ASCII without \" and \\")
    endif()
    list(LENGTH program_entry_SAMPLE program_entry_length)
    if(NOT program_entry_length EQUAL 2)
        message(FATAL_ERROR "programs.cmake: ${name}: SAMPLE is a start value and a count")
    endif()
    list(LENGTH program_entry_PICTURE program_entry_length)
    if(NOT program_entry_length EQUAL 5)
        message(FATAL_ERROR "programs.cmake: ${name}: PICTURE is start value, count, curve, low, high")
    endif()
    list(GET program_entry_SAMPLE 1 program_entry_count)
    list(LENGTH program_entry_FIGURES program_entry_length)
    if(NOT program_entry_length EQUAL program_entry_count)
        message(FATAL_ERROR "programs.cmake: ${name}: ${program_entry_count} steps need as many FIGURES")
    endif()
    foreach(program_entry_line IN LISTS program_entry_DESCRIPTION)
        string(LENGTH "${program_entry_line}" program_entry_length)
        if(program_entry_length GREATER 76)
            message(FATAL_ERROR "programs.cmake: ${name}: a DESCRIPTION line longer than 76: ${program_entry_line}")
        endif()
    endforeach()
    foreach(program_entry_line IN LISTS program_entry_LIESMICH)
        string(LENGTH "${program_entry_line}" program_entry_length)
        if(program_entry_length GREATER 58)
            message(FATAL_ERROR "programs.cmake: ${name}: a LIESMICH line longer than 58: ${program_entry_line}")
        endif()
    endforeach()
    list(APPEND PROGRAMS ${name})
    foreach(field TITLE SAMPLE FIGURES PICTURE DESCRIPTION LIESMICH)
        set(PROGRAM_${name}_${field} "${program_entry_${field}}")
    endforeach()
endmacro()

set(PROGRAMS "")
include(${CMAKE_CURRENT_LIST_DIR}/../programs.cmake)  # a change to it configures again

# program_listing(<out> <suffix>): the German listing of the programs for a LIESMICH file, each
# name (with `suffix`, such as .exe) in a column of its own, its lines beside it.
function(program_listing out suffix)
    set(width 0)
    foreach(name IN LISTS PROGRAMS)
        string(LENGTH "${name}${suffix}" length)
        if(length GREATER width)
            set(width ${length})
        endif()
    endforeach()
    math(EXPR width "${width} + 2")
    string(REPEAT " " ${width} indent)
    set(lines "")
    foreach(name IN LISTS PROGRAMS)
        set(lead "${name}${suffix}${indent}")
        string(SUBSTRING "${lead}" 0 ${width} lead)
        foreach(line IN LISTS PROGRAM_${name}_LIESMICH)
            list(APPEND lines "${lead}${line}")
            set(lead "${indent}")
        endforeach()
    endforeach()
    list(JOIN lines "\n" text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# program_names_in_words(<out> <suffix> <and>): "attractor und repeller", "a, b und c" (with
# `and` as the last joining word, `suffix` after each name).
function(program_names_in_words out suffix and)
    set(names "")
    foreach(name IN LISTS PROGRAMS)
        list(APPEND names "${name}${suffix}")
    endforeach()
    list(POP_BACK names last)
    list(JOIN names ", " text)
    if(text STREQUAL "")
        set(text "${last}")
    else()
        set(text "${text} ${and} ${last}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# configure_liesmich(<place> <suffix>): LIESMICH.txt in the current binary folder from
# LIESMICH.txt.in beside the CMakeLists.txt, with CR LF line ends for Windows editors. Besides
# the caller's variables it fills in @liesmich_title@ ("Fixpunkt-Iteration <version> <place>:
# <the programs>") and its underline, @program_listing@ (names with `suffix`) and
# @first_program@.
function(configure_liesmich place suffix)
    program_names_in_words(names "" und)
    set(liesmich_title "Fixpunkt-Iteration ${PROJECT_VERSION} ${place}: ${names}")
    string(LENGTH "${liesmich_title}" length)
    string(REPEAT "=" ${length} liesmich_title_underline)
    program_listing(program_listing "${suffix}")
    list(GET PROGRAMS 0 first_program)
    # The lines put in are turned to CR LF with the rest: in a second pass.
    configure_file(LIESMICH.txt.in LIESMICH_with_line_feeds.txt @ONLY)
    configure_file(${CMAKE_CURRENT_BINARY_DIR}/LIESMICH_with_line_feeds.txt LIESMICH.txt @ONLY
        NEWLINE_STYLE CRLF)
endfunction()
