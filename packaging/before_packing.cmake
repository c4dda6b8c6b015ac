# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE), once for each generator: refuses to
# pack what would come out wrong. A Debian package of dynamically linked programs takes its
# Depends field from dpkg-shlibdeps; without that tool CPack would only note it and write the
# package with no Depends at all.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
    find_program(dpkg_shlibdeps_program dpkg-shlibdeps)
    if(NOT dpkg_shlibdeps_program)
        message(FATAL_ERROR "dpkg-shlibdeps is missing, and without it the Debian package would "
            "have no Depends field. Install it (apt-get install dpkg-dev) and pack again.")
    endif()
endif()
