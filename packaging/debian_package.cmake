# The Debian package: named and versioned as Debian names them, for the architecture the
# programs are built for (not the machine that builds them), with the files Debian's policy asks
# of every package: the copyright file and a compressed changelog.
set(debian_architectures x86_64 amd64 aarch64 arm64 arm armhf i686 i386)
list(FIND debian_architectures "${CMAKE_SYSTEM_PROCESSOR}" processor_index)
if(processor_index EQUAL -1)
    message(FATAL_ERROR "No Debian architecture known for the processor ${CMAKE_SYSTEM_PROCESSOR}")
endif()
math(EXPR architecture_index "${processor_index} + 1")
list(GET debian_architectures ${architecture_index} CPACK_DEBIAN_PACKAGE_ARCHITECTURE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
# A native build links the C and C++ libraries dynamically: dpkg-shlibdeps finds which versions
# the package needs. The cross builds are linked statically and need nothing; the override tells
# lintian that this is meant.
if(CMAKE_CROSSCOMPILING)
    set(overrides "")
    foreach(program IN LISTS PROGRAMS)
        list(APPEND overrides "statically-linked-binary [usr/bin/${program}]")
    endforeach()
    list(JOIN overrides "\n" static_binary_overrides)
    configure_file(lintian-overrides.in lintian-overrides @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME ${CPACK_PACKAGE_NAME})
else()
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

# copyright and changelog go where Debian keeps them; the changelog's top entry names this version.
set(documentation_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_PACKAGE_NAME})
# The copyright file in Debian's machine-readable format; its licence paragraph is LICENSE's
# permission text, each line indented by a blank and an empty line written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(FIND "${license}" "Permission is hereby granted" permission_start)
string(SUBSTRING "${license}" ${permission_start} -1 debian_license_text)
string(STRIP "${debian_license_text}" debian_license_text)
string(REPLACE "\n\n" "\n.\n" debian_license_text "${debian_license_text}")
string(REPLACE "\n" "\n " debian_license_text " ${debian_license_text}")
configure_file(copyright.in copyright @ONLY)
configure_file(changelog.in changelog @ONLY)
include(gzip_for_installation)
gzip_for_installation(${CMAKE_CURRENT_BINARY_DIR}/changelog compressed_changelog)
add_custom_target(debian_changelog ALL DEPENDS ${compressed_changelog})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${compressed_changelog}
    DESTINATION ${documentation_dir})
