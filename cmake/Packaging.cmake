# The Debian package, made by `cpack -G DEB` from the install rules (scripts/package).
set(CPACK_PACKAGE_NAME letterloom)
set(CPACK_PACKAGE_VENDOR "The Letterloom developers")
set(CPACK_PACKAGE_CONTACT "The Letterloom developers <games@letterloom.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-search puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Drag across the table of letters to find the listed words.\nHand-made levels, a theme for every level and hidden bonus words.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${LETTERLOOM_HOMEPAGE}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries come from dpkg-shlibdeps; the fonts are read through
# fontconfig at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-font-awesome, fonts-noto-color-emoji, fonts-dejavu-core")
# Menu and icon caches are refreshed by the triggers of desktop-file-utils and
# hicolor-icon-theme; the package has no scripts of its own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")

include(CPack)
