# Where `cmake --install` (and the Debian package) puts the game:
#   bin/letterloom                      the executable
#   share/letterloom/                   the built-in resources; the executable finds
#                                       them as ../share/letterloom from its own folder
#   share/applications/, share/metainfo/, share/icons/hicolor/   the menu entry,
#                                       what software centres show, the icon
set(LETTERLOOM_APP_ID org.letterloom.Letterloom)
set(LETTERLOOM_HOMEPAGE "https://letterloom.org" CACHE STRING "The game's home page, for software centres")
set(LETTERLOOM_SCREENSHOTS_URL "${LETTERLOOM_HOMEPAGE}/screenshots" CACHE STRING
    "Where the screenshots of docs/ are published, for software centres")
set(LETTERLOOM_LICENSE "LicenseRef-proprietary" CACHE STRING "The game's licence, as an SPDX expression")
set(LETTERLOOM_RELEASE_DATE "2026-12-24")
set(LETTERLOOM_ICON_SIZES 16 22 24 32 48 64 128 256 512)

set(LETTERLOOM_LINUX_DIR ${CMAKE_SOURCE_DIR}/packaging/linux)
set(LETTERLOOM_DESKTOP_FILE ${LETTERLOOM_LINUX_DIR}/${LETTERLOOM_APP_ID}.desktop)
set(LETTERLOOM_ICON_SVG ${LETTERLOOM_LINUX_DIR}/${LETTERLOOM_APP_ID}.svg)
set(LETTERLOOM_METAINFO_FILE ${CMAKE_BINARY_DIR}/packaging/${LETTERLOOM_APP_ID}.metainfo.xml)
configure_file(${LETTERLOOM_LINUX_DIR}/${LETTERLOOM_APP_ID}.metainfo.xml.in ${LETTERLOOM_METAINFO_FILE} @ONLY)

# The PNG icons, drawn from the SVG by our own tool at build time.
set(icons "")
foreach(size ${LETTERLOOM_ICON_SIZES})
  set(png ${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}/${LETTERLOOM_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}
    COMMAND ${CMAKE_COMMAND} -E env LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp
            $<TARGET_FILE:icon_render> ${LETTERLOOM_ICON_SVG} ${size} ${png}
    DEPENDS icon_render ${LETTERLOOM_ICON_SVG}
    COMMENT "Drawing the ${size}x${size} icon" VERBATIM)
  list(APPEND icons ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(letterloom_icons ALL DEPENDS ${icons})

install(TARGETS letterloom RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/letterloom)
install(FILES ${LETTERLOOM_DESKTOP_FILE} DESTINATION share/applications)
install(FILES ${LETTERLOOM_METAINFO_FILE} DESTINATION share/metainfo)
install(FILES ${LETTERLOOM_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps)

if(LETTERLOOM_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  add_test(NAME packaging_desktop_entry_valid
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/validate.sh desktop "${DESKTOP_FILE_VALIDATE}" ${LETTERLOOM_DESKTOP_FILE})
  add_test(NAME packaging_metainfo_valid
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/validate.sh metainfo "${APPSTREAMCLI}" ${LETTERLOOM_METAINFO_FILE})
  add_test(NAME packaging_icon_render
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/icon_render.sh $<TARGET_FILE:icon_render> ${LETTERLOOM_ICON_SVG})
  set_tests_properties(packaging_icon_render PROPERTIES ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")
  add_test(NAME packaging_installed_tree_runs
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/installed_tree.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  # Headless, and without the tests' resources folder: the installed game must find its own.
  set_tests_properties(packaging_installed_tree_runs PROPERTIES ENVIRONMENT
    "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;SDL_RENDER_DRIVER=software;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")
endif()
