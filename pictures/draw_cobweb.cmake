# cmake -D PROGRAM=... -D START=... -D COUNT=... -D CURVE=... -D LOW=... -D HIGH=...
#       -D HEADING=... -D GNUPLOT=... -D WORK_DIR=... -D OUTPUT=... -P draw_cobweb.cmake
# Runs the program with START and COUNT and draws the cobweb diagram of its result lines with
# cobweb.gp into the SVG file OUTPUT.
include(${CMAKE_CURRENT_LIST_DIR}/result_lines.cmake)
file(MAKE_DIRECTORY ${WORK_DIR})
result_lines("${EMULATOR};${PROGRAM}" ${START} ${COUNT} ${WORK_DIR} lines)

# The values, as the picture lists them: "x0 = <start value>", then "x<k> = <k-th result line>".
set(values "\"x0 = ${START}\"\n")
# The path's corners: from (x0, x0) on the diagonal to (x0, x1) on the curve, on to (x1, x1)
# on the diagonal, and so on.
set(path "${START} ${START}\n")
set(previous ${START})
set(step 0)
foreach(value IN LISTS lines)
    math(EXPR step "${step} + 1")
    string(APPEND values "\"x${step} = ${value}\"\n")
    string(APPEND path "${previous} ${value}\n${value} ${value}\n")
    set(previous ${value})
endforeach()
file(WRITE ${WORK_DIR}/values.txt "${values}")
file(WRITE ${WORK_DIR}/path.txt "${path}")

execute_process(COMMAND ${GNUPLOT}
    -e "output_file='${OUTPUT}'; path_file='${WORK_DIR}/path.txt'"
    -e "values_file='${WORK_DIR}/values.txt'; curve='${CURVE}'"
    -e "low=${LOW}; high=${HIGH}; heading='${HEADING}'"
    ${CMAKE_CURRENT_LIST_DIR}/cobweb.gp
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gnuplot could not draw ${OUTPUT}")
endif()
