# The Debian packages (scripts/package: cpack -G DEB), one per component:
#   kelvaro               /usr/games/kelvaro and its data in /usr/share/games/kelvaro,
#                         the desktop entry, the hicolor icons, the AppStream
#                         metainfo and kelvaro(6). The game finds its data from
#                         its own folder and keeps the player's files in the
#                         player's data folder (KELVARO_PACKAGE, src/platform/program_location).
#   kelvaro-score-server  /usr/bin/kelvaro-score-server, kelvaro-score-server(8),
#                         its systemd unit (not enabled) and /etc/default/kelvaro-score-server.
# Dependencies come from dpkg-shlibdeps.
set(CMAKE_INSTALL_PREFIX /usr CACHE PATH "Install prefix of the packages" FORCE)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(made ${CMAKE_BINARY_DIR}/packaging)

# Texts that carry the version, and the compressed forms Debian wants.
set(KELVARO_DESKTOP_EXEC /usr/games/kelvaro)
configure_file(${packaging}/kelvaro.desktop.in ${made}/kelvaro.desktop @ONLY)
configure_file(${packaging}/kelvaro.metainfo.xml.in ${made}/org.example.kelvaro.metainfo.xml @ONLY)
set(compressed)
foreach(page kelvaro.6 kelvaro-score-server.8)
  configure_file(${packaging}/${page} ${made}/${page} @ONLY)
  list(APPEND compressed ${made}/${page})
endforeach()
foreach(KELVARO_DEB_PACKAGE kelvaro kelvaro-score-server)
  configure_file(${packaging}/changelog ${made}/${KELVARO_DEB_PACKAGE}/changelog @ONLY)
  list(APPEND compressed ${made}/${KELVARO_DEB_PACKAGE}/changelog)
endforeach()
set(gzipped)
foreach(file ${compressed})
  add_custom_command(OUTPUT ${file}.gz
    COMMAND gzip -9nkf ${file}
    DEPENDS ${file}
    VERBATIM)
  list(APPEND gzipped ${file}.gz)
endforeach()
add_custom_target(kelvaro_package_texts ALL DEPENDS ${gzipped})

# The game.
install(TARGETS kelvaro RUNTIME DESTINATION games COMPONENT game)
# A game played from the build folder leaves its own files in build/data: they
# never go into the package.
install(DIRECTORY ${KELVARO_DATA_DIR}/data ${KELVARO_DATA_DIR}/sound ${KELVARO_DATA_DIR}/wdata
  DESTINATION share/games/kelvaro COMPONENT game
  REGEX "/data/(settings|records|boss|game|hero|platforms|freaks|enemies)\\.dat(\\.tmp)?$" EXCLUDE
  PATTERN ".generated" EXCLUDE)
install(FILES ${KELVARO_DATA_DIR}/play.url ${KELVARO_DATA_DIR}/moregames.url
  DESTINATION share/games/kelvaro COMPONENT game)
install(FILES ${made}/kelvaro.desktop DESTINATION share/applications COMPONENT game)
install(DIRECTORY $<TARGET_PROPERTY:kelvaro_icon,ICON_THEME_DIR>
  DESTINATION share/icons COMPONENT game)
install(FILES ${made}/org.example.kelvaro.metainfo.xml DESTINATION share/metainfo COMPONENT game)
install(FILES ${made}/kelvaro.6.gz DESTINATION share/man/man6 COMPONENT game)
install(FILES ${packaging}/copyright ${made}/kelvaro/changelog.gz
  DESTINATION share/doc/kelvaro COMPONENT game)

# The score server.
install(TARGETS kelvaro-score-server RUNTIME DESTINATION bin COMPONENT server)
install(FILES ${made}/kelvaro-score-server.8.gz DESTINATION share/man/man8 COMPONENT server)
install(FILES ${packaging}/kelvaro-score-server.service DESTINATION /lib/systemd/system COMPONENT server)
install(FILES ${packaging}/kelvaro-score-server.default DESTINATION /etc/default
  RENAME kelvaro-score-server COMPONENT server)
install(FILES ${packaging}/copyright ${made}/kelvaro-score-server/changelog.gz
  DESTINATION share/doc/kelvaro-score-server COMPONENT server)
file(WRITE ${made}/server-control/conffiles "/etc/default/kelvaro-score-server\n")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Kelvaro developers <developers@kelvaro.example.org>")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/dist)
set(CPACK_COMPONENTS_ALL game server)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://kelvaro.example.org/)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME kelvaro)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# The game opens its web links with xdg-open.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_COMPONENT_GAME_DESCRIPTION "arcade platform game: lead the creatures to their stations
Кельваро is a single-player arcade platform game with a Russian interface.
A cosmonaut runs and jumps over rows of floating platforms on a
side-scrolling field, picks up hedgehogs, caterpillars, fish and snails,
leads them as a chain and hands each to the station of its kind, while
enemies patrol the platforms. The ten best results are kept, and a new one
may be sent to a score server (package kelvaro-score-server).")

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME kelvaro-score-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA ${made}/server-control/conffiles)
set(CPACK_COMPONENT_SERVER_DESCRIPTION "online score table of the Kelvaro game
The score server answers the version check of the game kelvaro, takes the
results players send and shows the table of results as a web page, all over
HTTP. Results are kept in an SQLite database. A hardened systemd unit is
included; it is not enabled on install.")

include(CPack)
