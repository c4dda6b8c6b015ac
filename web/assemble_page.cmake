# cmake -D TEMPLATE=... -D STYLES="a.css;b.css" -D PAGE_SCRIPT=... -D OPENING_SCRIPT=...
#       -D PROGRAM_PART=... -D PAGE=... -P assemble_page.cmake
# Puts the style sheets, the programs' part (embed_programs.mjs: their loader and modules) and
# the page's two scripts into the page template in place of their markers (/*PAGE_STYLE*/,
# <!--PROGRAM_SCRIPTS-->, /*PAGE_SCRIPT*/, /*OPENING_SCRIPT*/). A script must not contain
# "</script", which would end it inside the page.
function(script_text file out)
    file(READ ${file} script)
    string(FIND "${script}" "</script" closing)
    if(NOT closing EQUAL -1)
        message(FATAL_ERROR "${file} contains </script")
    endif()
    set(${out} "${script}" PARENT_SCOPE)
endfunction()

file(READ ${TEMPLATE} page)
set(style "")
foreach(sheet IN LISTS STYLES)
    file(READ ${sheet} text)
    string(APPEND style "${text}")
endforeach()
string(REPLACE "/*PAGE_STYLE*/" "${style}" page "${page}")
file(READ ${PROGRAM_PART} programs)
string(REPLACE "<!--PROGRAM_SCRIPTS-->\n" "${programs}" page "${page}")
script_text(${PAGE_SCRIPT} script)
string(REPLACE "/*PAGE_SCRIPT*/" "${script}" page "${page}")
script_text(${OPENING_SCRIPT} script)
string(REPLACE "/*OPENING_SCRIPT*/" "${script}" page "${page}")
file(WRITE ${PAGE} "${page}")
