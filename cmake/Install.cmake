# Install layout (GNUInstallDirs), the Debian package (CPack) and the tests of both.
# Included from the top-level CMakeLists.txt after the programs are defined.
include(GNUInstallDirs)

# The desktop's name for the program: desktop entry, metainfo and icon all carry it.
set(QUADLEX_APP_ID "io.github.quadlex.Quadlex")
set(QUADLEX_LINUX_DIR "${CMAKE_SOURCE_DIR}/data/linux")

if(TARGET quadlex)
  install(TARGETS quadlex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${QUADLEX_LINUX_DIR}/${QUADLEX_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${QUADLEX_LINUX_DIR}/${QUADLEX_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${QUADLEX_LINUX_DIR}/${QUADLEX_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The same icon as bitmaps, for the desktops and menus that want them, drawn at build time.
  set(QUADLEX_ICON_SIZES 16 22 24 32 48 64 128 256)
  set(QUADLEX_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
  set(QUADLEX_ICON_PNGS)
  foreach(size IN LISTS QUADLEX_ICON_SIZES)
    list(APPEND QUADLEX_ICON_PNGS ${QUADLEX_ICON_DIR}/${size}x${size}/apps/${QUADLEX_APP_ID}.png)
    install(FILES ${QUADLEX_ICON_DIR}/${size}x${size}/apps/${QUADLEX_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_command(OUTPUT ${QUADLEX_ICON_PNGS}
    COMMAND quadlex_render_icon ${QUADLEX_LINUX_DIR}/${QUADLEX_APP_ID}.svg ${QUADLEX_ICON_DIR} ${QUADLEX_ICON_SIZES}
    DEPENDS quadlex_render_icon ${QUADLEX_LINUX_DIR}/${QUADLEX_APP_ID}.svg
    COMMENT "Drawing the icon's PNG sizes")
  add_custom_target(quadlex_icon_pngs ALL DEPENDS ${QUADLEX_ICON_PNGS})
  install(FILES ${CMAKE_SOURCE_DIR}/doc/man/quadlex.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
install(TARGETS quadlex-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET quadlex-cli-export)
  install(TARGETS quadlex-cli-export RUNTIME DESTINATION ${QUADLEX_EXPORT_DIR})
endif()
install(FILES ${CMAKE_SOURCE_DIR}/doc/man/quadlex-cli.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/data/bash-completion/quadlex-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${CMAKE_SOURCE_DIR}/data/General.Dic ${CMAKE_SOURCE_DIR}/data/Full.Dic
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quadlex)
# Each list's familiarity levels and everyday 5x5 squares beside it.
install(FILES ${CMAKE_SOURCE_DIR}/data/General.levels ${CMAKE_SOURCE_DIR}/data/Full.levels
              ${CMAKE_SOURCE_DIR}/data/General.everyday ${CMAKE_SOURCE_DIR}/data/Full.everyday
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quadlex)
# copyright: every part's copyright and licence in Debian's machine-readable format.
install(FILES ${CMAKE_SOURCE_DIR}/doc/user-guide.html
              ${CMAKE_SOURCE_DIR}/data/debian/copyright
              ${CMAKE_SOURCE_DIR}/data/SCOWL-COPYRIGHT
              ${CMAKE_SOURCE_DIR}/data/offensive-words.ATTRIBUTION
              ${CMAKE_SOURCE_DIR}/data/WordNet-LICENSE
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quadlex)
install(FILES ${QUADLEX_GUIDE_IMAGES} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quadlex/screenshots)

# cpack -G DEB in the build folder gives quadlex_<version>-<release>_<arch>.deb, laid out as
# Debian lays out a game (cmake/DebLayout.cmake does that in cpack's staging folder).
set(CPACK_PACKAGE_NAME "quadlex")
set(CPACK_PACKAGE_VENDOR "The Quadlex developers")
set(QUADLEX_MAINTAINER "The Quadlex developers <quadlex@example.org>" CACHE STRING
  "Maintainer field of the Debian package: name <address>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUADLEX_MAINTAINER}")
# The package's own revision of this version: its changelog is changelog.Debian.
set(QUADLEX_DEB_RELEASE 1)
set(QUADLEX_DEB_VERSION "${PROJECT_VERSION}-${QUADLEX_DEB_RELEASE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-square puzzle game")
# Line breaks are kept: dpkg shows the long description as written.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A Quadlex is a 3x3, 4x4 or 5x5 grid of letters in which every row and every\n"
  "column is a word. Fill the grid from a pool of letters with scoring and hints,\n"
  "let the program solve a puzzle, generate new ones from two English word lists,\n"
  "or type in, save and load puzzles of your own.\n"
  ".\n"
  "quadlex-cli solves, generates and checks puzzles from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUADLEX_DEB_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
# DebLayout.cmake strips the programs as Debian does (the .comment and .note sections too).
set(CPACK_STRIP_FILES OFF)
configure_file(${CMAKE_SOURCE_DIR}/data/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog.Debian @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebLayout.cmake)
set(CPACK_QUADLEX_CHANGELOG ${CMAKE_BINARY_DIR}/debian/changelog.Debian)
set(CPACK_QUADLEX_DOC_BASE ${CMAKE_SOURCE_DIR}/data/debian/quadlex.doc-base)
set(CPACK_QUADLEX_APP_ID ${QUADLEX_APP_ID})
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# Depends comes from the ELF files' libraries (dpkg-shlibdeps, from dpkg-dev), and by hand the
# Qt plugin that draws the SVG window icon, which no ELF file links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# The words' meanings come from WordNet's database when it is installed; nothing else needs it,
# and the dialog says how to get it.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wordnet-base")
# Qt's own translations, so that the standard buttons speak the desktop's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)

# Tests of the install: each validator on its files (skipped when the tool is missing), and a
# staged install checked against the list of files it must hold.
set(QUADLEX_INSTALL_TESTS ${CMAKE_SOURCE_DIR}/tests/install)
add_test(NAME install_desktop_entry COMMAND sh ${QUADLEX_INSTALL_TESTS}/validate.sh desktop
  ${QUADLEX_LINUX_DIR}/${QUADLEX_APP_ID}.desktop)
add_test(NAME install_metainfo COMMAND sh ${QUADLEX_INSTALL_TESTS}/validate.sh metainfo
  ${QUADLEX_LINUX_DIR}/${QUADLEX_APP_ID}.metainfo.xml)
add_test(NAME install_man_pages COMMAND sh ${QUADLEX_INSTALL_TESTS}/validate.sh man
  ${CMAKE_SOURCE_DIR}/doc/man/quadlex.6 ${CMAKE_SOURCE_DIR}/doc/man/quadlex-cli.6)
add_test(NAME install_staged COMMAND sh ${QUADLEX_INSTALL_TESTS}/staged_install_test.sh
  ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${QUADLEX_INSTALL_TESTS}/expected-files.txt ${QUADLEX_GUI})
add_test(NAME install_licence COMMAND sh ${QUADLEX_INSTALL_TESTS}/licence_test.sh ${CMAKE_SOURCE_DIR}
  $<TARGET_FILE:quadlex-cli> $<$<TARGET_EXISTS:quadlex>:$<TARGET_FILE:quadlex>>)
set_tests_properties(install_desktop_entry install_metainfo install_man_pages install_staged install_licence
  PROPERTIES LABELS install SKIP_RETURN_CODE 77)

# The installed window on a read-only prefix with a fresh home: the installed lists load
# without a question, and a puzzle generated is saved in the user's data folder.
if(TARGET quadlex)
  find_package(Qt6 REQUIRED COMPONENTS Test Svg)
  add_executable(installed_window_test ${QUADLEX_INSTALL_TESTS}/installed_window_test.cpp)
  set_target_properties(installed_window_test PROPERTIES AUTOMOC ON)
  target_include_directories(installed_window_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/gui)
  target_link_libraries(installed_window_test PRIVATE quadlex_gui quadlex_test_support quadlex_warnings
    Qt6::Test Qt6::Svg)
  target_compile_definitions(installed_window_test PRIVATE QUADLEX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_test(NAME install_window COMMAND sh ${QUADLEX_INSTALL_TESTS}/installed_window_test.sh
    ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} $<TARGET_FILE:installed_window_test>)
  set_tests_properties(install_window PROPERTIES LABELS install SKIP_RETURN_CODE 77)
endif()
