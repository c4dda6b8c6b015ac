# cmake -D TEMPLATE=... -D STYLES="a.css;b.css" -D PAGE_SCRIPT=... -D ATTRACTOR=... -D REPELLER=...
#       -D PAGE=... -P assemble_page.cmake
# Puts the style sheets, the page's script and the two programs' single-file scripts into the
# page template in place of their markers (/*PAGE_STYLE*/, /*ATTRACTOR_SCRIPT*/, ...). A script
# must not contain "</script", which would end it inside the page.
file(READ ${TEMPLATE} page)
set(style "")
foreach(sheet IN LISTS STYLES)
    file(READ ${sheet} text)
    string(APPEND style "${text}")
endforeach()
string(REPLACE "/*PAGE_STYLE*/" "${style}" page "${page}")
foreach(marker_and_file IN ITEMS "ATTRACTOR_SCRIPT=${ATTRACTOR}" "REPELLER_SCRIPT=${REPELLER}"
                                 "PAGE_SCRIPT=${PAGE_SCRIPT}")
    string(REGEX MATCH "^([A-Z_]+)=(.*)$" ignored "${marker_and_file}")
    file(READ ${CMAKE_MATCH_2} script)
    string(FIND "${script}" "</script" closing)
    if(NOT closing EQUAL -1)
        message(FATAL_ERROR "${CMAKE_MATCH_2} contains </script")
    endif()
    string(REPLACE "/*${CMAKE_MATCH_1}*/" "${script}" page "${page}")
endforeach()
file(WRITE ${PAGE} "${page}")
