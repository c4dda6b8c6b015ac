# cmake -D TEMPLATE=... -D ATTRACTOR=... -D REPELLER=... -D PAGE=... -P assemble_page.cmake
# Puts the two programs' single-file scripts into the page template in place of their markers.
# A script must not contain "</script", which would end it inside the page.
file(READ ${TEMPLATE} page)
foreach(program ATTRACTOR REPELLER)
    file(READ ${${program}} script)
    string(FIND "${script}" "</script" closing)
    if(NOT closing EQUAL -1)
        message(FATAL_ERROR "${${program}} contains </script")
    endif()
    string(REPLACE "/*${program}_SCRIPT*/" "${script}" page "${page}")
endforeach()
file(WRITE ${PAGE} "${page}")
