# The settings supplied with the build, shared by the game's tree and the
# fuzzing tree so both compile the same generated header.
set(KELVARO_VERSION 1.0.0)
set(KELVARO_SCORE_SERVER "http://127.0.0.1:8742" CACHE STRING "Score server base URL")
set(KELVARO_SCORE_ALPHABET "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567" CACHE STRING "32-symbol payload alphabet")
set(KELVARO_SCORE_KEY "K" CACHE STRING "One-character submission key")

function(kelvaro_write_build_settings)
  # The packaged build keeps its data under /usr/share/games/kelvaro and the
  # player's files in the player's data folder; otherwise all stays beside
  # the executable.
  if(KELVARO_PACKAGE)
    set(KELVARO_PLAYER_FILES_IN_HOME true)
    file(RELATIVE_PATH KELVARO_DATA_FROM_PROGRAM /usr/games /usr/share/games/kelvaro)
  else()
    set(KELVARO_PLAYER_FILES_IN_HOME false)
    set(KELVARO_DATA_FROM_PROGRAM .)
  endif()
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/build_settings.h.in
                 ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
endfunction()
