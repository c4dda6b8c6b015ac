# cmake -D PROGRAM=... -D START=... -D COUNT=... -D CURVE=... -D LEGEND=... -D LOW=... -D HIGH=...
#       -D HEADING=... -D GNUPLOT=... -D WORK_DIR=... -D OUTPUT=... -P draw_cobweb.cmake
# Runs the program with START and COUNT and draws the cobweb diagram of its result lines with
# cobweb.gp into the SVG file OUTPUT.
include(${CMAKE_CURRENT_LIST_DIR}/result_lines.cmake)
file(MAKE_DIRECTORY ${WORK_DIR})
result_lines("${EMULATOR};${PROGRAM}" ${START} ${COUNT} ${WORK_DIR} lines)

# The values the picture lists, one quoted label a line for gnuplot.
iterate_labels(${START} "${lines}" labels)
list(TRANSFORM labels PREPEND "\"")
list(TRANSFORM labels APPEND "\"")
list(JOIN labels "\n" values)
file(WRITE ${WORK_DIR}/values.txt "${values}\n")
# The path's corners: from (x0, x0) on the diagonal to (x0, x1) on the curve, on to (x1, x1)
# on the diagonal, and so on.
set(path "${START} ${START}\n")
set(previous ${START})
foreach(value IN LISTS lines)
    string(APPEND path "${previous} ${value}\n${value} ${value}\n")
    set(previous ${value})
endforeach()
file(WRITE ${WORK_DIR}/path.txt "${path}")

execute_process(COMMAND ${GNUPLOT}
    -e "output_file='${OUTPUT}'; path_file='${WORK_DIR}/path.txt'"
    -e "values_file='${WORK_DIR}/values.txt'; curve='${CURVE}'; legend='${LEGEND}'"
    -e "low=${LOW}; high=${HIGH}; heading='${HEADING}'"
    ${CMAKE_CURRENT_LIST_DIR}/cobweb.gp
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gnuplot could not draw ${OUTPUT}")
endif()
