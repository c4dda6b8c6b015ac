# cmake -D PROGRAM=... [-D EMULATOR=...] -D START=... -D COUNT=... -D WORK_DIR=... -D PICTURE=...
#       -P check_cobweb.cmake
# Fails unless the values the SVG file PICTURE lists ("x<k> = ...", the start value first) are
# the start value and the result lines the program prints now: a picture drawn before a change in
# the digits is stale.
include(${CMAKE_CURRENT_LIST_DIR}/result_lines.cmake)
file(MAKE_DIRECTORY ${WORK_DIR})
result_lines("${EMULATOR};${PROGRAM}" ${START} ${COUNT} ${WORK_DIR} lines)

iterate_labels(${START} "${lines}" expected)

file(READ ${PICTURE} svg)
string(REGEX MATCHALL "<text>x[0-9]+ = [^<]*</text>" texts "${svg}")
set(shown "")
foreach(text IN LISTS texts)
    string(REGEX REPLACE "</?text>" "" text "${text}")
    list(APPEND shown "${text}")
endforeach()

if(NOT shown STREQUAL expected)
    list(JOIN expected "\n  " expected_lines)
    list(JOIN shown "\n  " shown_lines)
    message(FATAL_ERROR "${PICTURE} shows\n  ${shown_lines}\nbut the program prints\n  "
        "${expected_lines}\nRedraw the pictures: cmake --build build --target cobweb_diagrams")
endif()
