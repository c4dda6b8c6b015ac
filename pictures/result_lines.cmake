# result_lines(command start count work_dir result_var): runs `command` (a program, or an emulator
# and a program), answers its two questions with `start` and `count` (the answers go through a
# file in `work_dir`), and returns the result lines it printed, without their trailing blank, as a
# list. Fails unless the program ends with status 0 and prints `count` result lines. Where the
# caller's FUNCTION is set, the program asks for g(x) first, and FUNCTION is its answer.
function(result_lines command start count work_dir result_var)
    set(answers ${work_dir}/answers.txt)
    file(WRITE ${answers} "${start}\n${count}\n")
    if(NOT "${FUNCTION}" STREQUAL "")
        file(WRITE ${answers} "${FUNCTION}\n${start}\n${count}\n")
    endif()
    execute_process(COMMAND ${command}
        INPUT_FILE ${answers}
        OUTPUT_VARIABLE output
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${command} with start value ${start} and count ${count}: status ${status}")
    endif()
    # A result line is a number in fixed-point notation (or inf, nan) and one blank; the title,
    # the prompts and the pause's line are not.
    string(REGEX MATCHALL "\n-?([0-9]+\\.[0-9]+|inf|nan) " matches "\n${output}")
    set(lines "")
    foreach(match IN LISTS matches)
        string(STRIP "${match}" line)
        list(APPEND lines "${line}")
    endforeach()
    list(LENGTH lines line_count)
    if(NOT line_count EQUAL count)
        message(FATAL_ERROR "${command} printed ${line_count} result lines, not ${count}:\n${output}")
    endif()
    set(${result_var} "${lines}" PARENT_SCOPE)
endfunction()

# iterate_labels(start lines result_var): the values as a cobweb picture lists them, one item each:
# "x0 = <start>", then "x<k> = <k-th result line>".
function(iterate_labels start lines result_var)
    set(labels "x0 = ${start}")
    set(step 0)
    foreach(value IN LISTS lines)
        math(EXPR step "${step} + 1")
        list(APPEND labels "x${step} = ${value}")
    endforeach()
    set(${result_var} "${labels}" PARENT_SCOPE)
endfunction()
