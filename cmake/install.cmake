# Installing for one player, under a prefix that is the player's own
# (scripts/install uses ~/.local):
#   <prefix>/share/kelvaro/          the program folder: the executable, its
#                                    generated data and the two links. It stays
#                                    the player's own and writable, since the
#                                    game keeps its settings, records and saved
#                                    game beside itself.
#   <prefix>/bin/kelvaro             a launcher
#   <prefix>/share/icons/hicolor/256x256/apps/kelvaro.png
#   <prefix>/share/applications/kelvaro.desktop
# The launcher and the desktop entry name the program by its absolute path,
# which is known only when installing (cmake --install --prefix may differ
# from the configured prefix), so both are written then.
# The Debian packages install differently: cmake/packaging.cmake.
set(KELVARO_PROGRAM_DIR share/kelvaro)

install(TARGETS kelvaro RUNTIME DESTINATION ${KELVARO_PROGRAM_DIR})
# A game played from the build folder leaves its own files in build/data: a
# reinstall must never carry them over the player's.
install(DIRECTORY ${KELVARO_DATA_DIR}/data ${KELVARO_DATA_DIR}/sound ${KELVARO_DATA_DIR}/wdata
  DESTINATION ${KELVARO_PROGRAM_DIR}
  REGEX "/data/(settings|records|boss|game|hero|platforms|freaks|enemies)\\.dat(\\.tmp)?$" EXCLUDE
  PATTERN ".generated" EXCLUDE)
install(FILES ${KELVARO_DATA_DIR}/play.url ${KELVARO_DATA_DIR}/moregames.url
  DESTINATION ${KELVARO_PROGRAM_DIR})
install(FILES $<TARGET_PROPERTY:kelvaro_icon,ICON_FILE> DESTINATION share/icons/hicolor/256x256/apps)

install(CODE "set(KELVARO_DESKTOP_TEMPLATE \"${CMAKE_CURRENT_LIST_DIR}/../packaging/kelvaro.desktop.in\")")
install(CODE [[
  set(program "${CMAKE_INSTALL_PREFIX}/share/kelvaro/kelvaro")
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

  # The launcher: the program finds its folder from its own path, so a plain
  # exec is all it needs.
  string(REPLACE "'" "'\\''" quoted "${program}")
  file(WRITE "${root}/bin/kelvaro" "#!/bin/sh\nexec '${quoted}' \"$@\"\n")
  file(CHMOD "${root}/bin/kelvaro" PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  message(STATUS "Installing: ${root}/bin/kelvaro")

  # Exec quoting of the desktop entry format: inside double quotes ", `, $
  # and \ take a backslash; then the value's own escaping doubles every
  # backslash, and % is doubled for field codes.
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" arg "${program}")
  string(REPLACE "\\" "\\\\" arg "${arg}")
  string(REPLACE "%" "%%" arg "${arg}")
  set(KELVARO_DESKTOP_EXEC "\"${arg}\"")
  configure_file("${KELVARO_DESKTOP_TEMPLATE}" "${root}/share/applications/kelvaro.desktop" @ONLY)
  message(STATUS "Installing: ${root}/share/applications/kelvaro.desktop")
]])
