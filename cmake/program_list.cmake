# Reads the list of programs (programs.cmake at the project's root) into variables of the scope
# that includes this file, in a build or in a `cmake -P` script alike:
#   PROGRAMS                      the names, in the list's order;
#   PROGRAM_<name>_TITLE          the first line it prints;
#   PROGRAM_<name>_EQUATION       the right side of the title's equation (after "x = ");
#   PROGRAM_<name>_STEP           its step function, from the header <step>.h of its library <step>;
#   PROGRAM_<name>_FUNCTION       the g(x) of its sample run, for a program that asks for g(x)
#                                 before the start value (empty for the others);
#   PROGRAM_<name>_SAMPLE         its sample run's answers: start value;count;
#   PROGRAM_<name>_FIGURES        the result lines of the sample run (empty while not yet known);
#   PROGRAM_<name>_PICTURE        start value;count;curve;low;high of its cobweb picture;
#   PROGRAM_<name>_DESCRIPTION    lines of the package description;
#   PROGRAM_<name>_LIESMICH       lines of the LIESMICH files.
# A missing or malformed field stops the configuration with the program's name. So does a `;` in
# any word: CMake would split the word there into two list items, and a sentence would lose it.

# Also read by `cmake -P` scripts, which start with no policies set.
cmake_policy(VERSION 3.25)

function(program name)
    math(EXPR last_argument "${ARGC} - 1")
    foreach(index RANGE 1 ${last_argument})
        if("${ARGV${index}}" MATCHES ";")
            message(FATAL_ERROR "programs.cmake: ${name}: \"${ARGV${index}}\" holds a ;, which CMake takes "
                "as a list separator: write the sentence without it")
        endif()
    endforeach()
    cmake_parse_arguments(entry "" "TITLE;STEP;FUNCTION" "SAMPLE;FIGURES;PICTURE;DESCRIPTION;LIESMICH" ${ARGN})
    if(NOT "${name}" MATCHES "^[a-z][a-z0-9_]*$")
        message(FATAL_ERROR "programs.cmake: \"${name}\" is no program name (lower case, digits, _)")
    endif()
    # FIGURES may stand without values while they are not yet known (see below).
    if("FIGURES" IN_LIST entry_KEYWORDS_MISSING_VALUES)
        set(entry_FIGURES "")
    endif()
    foreach(field TITLE STEP SAMPLE FIGURES PICTURE DESCRIPTION LIESMICH)
        if(NOT DEFINED entry_${field})
            message(FATAL_ERROR "programs.cmake: ${name} has no ${field}")
        endif()
    endforeach()
    if(entry_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "programs.cmake: ${name}: unknown words ${entry_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT entry_TITLE MATCHES "^[] !#-[^-~]+$")
        message(FATAL_ERROR "programs.cmake: ${name}: the TITLE is printable ASCII without \" and \\")
    endif()
    if(NOT entry_TITLE MATCHES "x = (.+)$")
        message(FATAL_ERROR "programs.cmake: ${name}: the TITLE names the equation, as in \"... x = cos(x)\"")
    endif()
    set(entry_EQUATION "${CMAKE_MATCH_1}")
    if(NOT entry_STEP MATCHES "^[a-z][a-z0-9_]*$")
        message(FATAL_ERROR "programs.cmake: ${name}: STEP is the name of the step function and its library")
    endif()
    list(LENGTH entry_SAMPLE length)
    if(NOT length EQUAL 2)
        message(FATAL_ERROR "programs.cmake: ${name}: SAMPLE is a start value and a count")
    endif()
    list(LENGTH entry_PICTURE length)
    if(NOT length EQUAL 5)
        message(FATAL_ERROR "programs.cmake: ${name}: PICTURE is start value, count, curve, low, high")
    endif()
    # A new program's sample lines are what it prints: built without them, it shows them.
    list(GET entry_SAMPLE 0 start)
    list(GET entry_SAMPLE 1 count)
    set(answers "${start}\\n${count}\\n")
    if(DEFINED entry_FUNCTION)
        set(answers "${entry_FUNCTION}\\n${answers}")
    else()
        set(entry_FUNCTION "")
    endif()
    set(how_to_see "build the programs (cmake --workflow --preset programs) and see them with "
        "printf '${answers}' | ./build-programs/${name}/${name}")
    list(LENGTH entry_FIGURES length)
    if(length EQUAL 0)
        message(WARNING "programs.cmake: ${name} has no FIGURES yet (its tests fail until it has): "
            ${how_to_see})
    elseif(NOT length EQUAL count)
        message(FATAL_ERROR "programs.cmake: ${name}: ${count} steps need as many FIGURES: " ${how_to_see})
    endif()
    foreach(line IN LISTS entry_DESCRIPTION)
        string(LENGTH "${line}" length)
        if(length GREATER 76)
            message(FATAL_ERROR "programs.cmake: ${name}: a DESCRIPTION line longer than 76: ${line}")
        endif()
    endforeach()
    foreach(line IN LISTS entry_LIESMICH)
        string(LENGTH "${line}" length)
        if(length GREATER 58)
            message(FATAL_ERROR "programs.cmake: ${name}: a LIESMICH line longer than 58: ${line}")
        endif()
    endforeach()
    set(PROGRAMS ${PROGRAMS} ${name} PARENT_SCOPE)
    foreach(field TITLE EQUATION STEP FUNCTION SAMPLE FIGURES PICTURE DESCRIPTION LIESMICH)
        set(PROGRAM_${name}_${field} "${entry_${field}}" PARENT_SCOPE)
    endforeach()
endfunction()

set(PROGRAMS "")
# The project's list; a test hands this file other lists (PROGRAM_LIST_FILE) to see them refused.
if(NOT DEFINED PROGRAM_LIST_FILE)
    set(PROGRAM_LIST_FILE ${CMAKE_CURRENT_LIST_DIR}/../programs.cmake)
endif()
include(${PROGRAM_LIST_FILE})  # a change to it configures again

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
