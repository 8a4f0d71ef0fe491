# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) on its staging folder, before the .deb is made: the
# layout Debian gives a game, which an install for one user (cmake --install) does not want.
#   - the programs in /usr/games, where Debian puts games, and the export helper in libexec,
#     stripped as dh_strip strips them (quadlex-cli finds the helper at ../libexec/quadlex from
#     its own folder, as from bin/);
#     the desktop entry starts /usr/games/quadlex, which is on a user's PATH but not root's;
#   - the man pages compressed, and the changelog beside the copyright file;
#   - the user guide registered with doc-base; lintian told of the one tag that does not apply.
# Only the DEB generator is made by this project; any other gets the plain install.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${root}/bin")
  message(FATAL_ERROR "DebLayout: no ${root}/bin in cpack's staging folder")
endif()

file(RENAME "${root}/bin" "${root}/games")
file(GLOB programs "${root}/games/*" "${root}/libexec/quadlex/*")
foreach(p IN LISTS programs)
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded "${p}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "DebLayout: strip ${p} failed")
  endif()
endforeach()

set(desktop "${root}/share/applications/${CPACK_QUADLEX_APP_ID}.desktop")
if(EXISTS "${desktop}")
  file(READ "${desktop}" text)
  string(REGEX REPLACE "\nExec=([^\n]*)" "\nExec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/\\1" text "${text}")
  file(WRITE "${desktop}" "${text}")
endif()

set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")
file(COPY_FILE "${CPACK_QUADLEX_CHANGELOG}" "${doc}/changelog.Debian")
file(GLOB manpages "${root}/share/man/man*/*")
# -n: no name or time stamp inside, so the same files give the same package.
foreach(f IN LISTS manpages ITEMS "${doc}/changelog.Debian")
  execute_process(COMMAND gzip -9n "${f}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "DebLayout: gzip ${f} failed")
  endif()
endforeach()

file(MAKE_DIRECTORY "${root}/share/doc-base")
file(COPY_FILE "${CPACK_QUADLEX_DOC_BASE}" "${root}/share/doc-base/${CPACK_PACKAGE_NAME}-user-guide")

# The one tag that does not apply: a first upload to Debian's archive closes its ITP bug, and
# this package is not uploaded there.
file(MAKE_DIRECTORY "${root}/share/lintian/overrides")
file(WRITE "${root}/share/lintian/overrides/${CPACK_PACKAGE_NAME}"
  "# Not uploaded to Debian's archive: there is no ITP bug for the first entry to close.\n"
  "${CPACK_PACKAGE_NAME}: initial-upload-closes-no-bugs\n")
