# gzip_for_installation(file result_var): a build rule that compresses `file` (a path in the build
# tree) into `file`.gz with gzip -9n, the way Debian wants manual pages and changelogs: the best
# compression, no name and no time stamp in the header, so that the same sources give the same
# bytes. Returns the compressed file's path; a target of the caller's directory must depend on it.
find_program(GZIP_PROGRAM gzip REQUIRED)

function(gzip_for_installation file result_var)
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${file}.gz
        COMMAND ${GZIP_PROGRAM} -9nkf ${file}
        DEPENDS ${file}
        COMMENT "Compressing ${name}"
        VERBATIM)
    set(${result_var} ${file}.gz PARENT_SCOPE)
endfunction()
