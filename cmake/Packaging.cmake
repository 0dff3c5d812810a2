# What an installed program has besides itself (software-centre metadata, manual page, Debian
# documents), and the Debian package: `cpack -G DEB` in a Release build (scripts/package.sh).

set(HARVOLT_MAINTAINER "Harvolt Video Converter developers <${HARVOLT_FEEDBACK_ADDRESS}>")
set(HARVOLT_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/harvolt-video-converter)

# AppStream: named after its id, which names the desktop entry too.
configure_file(${PROJECT_SOURCE_DIR}/data/harvolt-video-converter.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${HARVOLT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/data/${HARVOLT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${PROJECT_SOURCE_DIR}/data/copyright DESTINATION ${HARVOLT_DOC_DIR})

# Compressed as Debian wants it, without a time stamp so that two builds give the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/data/changelog.in ${PROJECT_BINARY_DIR}/data/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/data/changelog.gz
                   COMMAND ${GZIP_PROGRAM} -9nkf ${PROJECT_BINARY_DIR}/data/changelog
                   DEPENDS ${PROJECT_BINARY_DIR}/data/changelog
                   VERBATIM)
add_custom_target(harvolt_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/data/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/data/changelog.gz DESTINATION ${HARVOLT_DOC_DIR})

# The manual page is the program's own --help and --version, made by help2man. Without it the
# build goes on (the tests need none); the package script requires it.
find_program(HELP2MAN_PROGRAM help2man)
if(HELP2MAN_PROGRAM)
  set(manpage ${PROJECT_BINARY_DIR}/man/harvolt-video-converter.1)
  add_custom_command(OUTPUT ${manpage}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
                     # A sanitizer build's leak report at exit would fail the run; the manual is
                     # English whatever the builder's language.
                     COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 LC_ALL=C.UTF-8 LANGUAGE=
                             ${HELP2MAN_PROGRAM} --no-info --section=1
                             "--name=convert video and audio files with ffmpeg presets"
                             --version-string=${PROJECT_VERSION}
                             --output=${manpage} $<TARGET_FILE:harvolt-video-converter>
                     COMMAND ${GZIP_PROGRAM} -9nf ${manpage}
                     DEPENDS harvolt-video-converter
                     VERBATIM)
  add_custom_target(harvolt_manpage ALL DEPENDS ${manpage}.gz)
  install(FILES ${manpage}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(STATUS "help2man not found: the build makes no manual page")
endif()

# The watch folders' user unit template: systemctl --user enable --now harvolt-video-converter-watch@NAME.
set(HARVOLT_BIN_DIR ${CMAKE_INSTALL_FULL_BINDIR})
configure_file(${PROJECT_SOURCE_DIR}/data/harvolt-video-converter-watch@.service.in
               ${PROJECT_BINARY_DIR}/data/harvolt-video-converter-watch@.service @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/data/harvolt-video-converter-watch@.service DESTINATION lib/systemd/user)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME harvolt-video-converter)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Harvolt Video Converter developers")
set(CPACK_PACKAGE_CONTACT ${HARVOLT_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop video converter, a front end for ffmpeg")
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "A window to which video files are dropped: each file gets a panel that shows
what it holds, lets the user pick a preset (a named ffmpeg command) and a time
range, and converts it in the background with live progress and estimates.
Presets are edited in a manager; folders are converted a few files at a time.
A command-line mode converts files with a preset without a window.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${HARVOLT_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; ffmpeg is run, not linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS ffmpeg)
# Qt's own texts (its dialogs' buttons, the command line's --help) in the user's language, and Qt's
# Wayland platform: without it a Wayland desktop runs the program through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
