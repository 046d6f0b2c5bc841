# cpack -G DEB: velmora-inventory and its manual page as a Debian package,
# its library dependencies found by dpkg-shlibdeps (package dpkg-dev).
set(CPACK_PACKAGE_NAME velmora-inventory)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "Velmora <support@velmora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one table from a share of Velmora reports")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads the reports that velmora.exe leaves on a share, one per computer,\n\
and writes one table of the fleet: a CSV file for a spreadsheet and a web\n\
page with sorting, filters, charts and totals.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION admin)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
