# The engine on SDL2: window and renderer, textures, sprites, text, particles,
# sound effects and input.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)  # no version: Debian's version file is broken
find_package(X11 REQUIRED)  # the window's legacy title
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)  # its own error lines kept quiet
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET GLOBAL libpng)  # PNGs read a row at a time (also by the fuzz replays)

target_sources(kelvaro_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/picture_downscale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/png_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_dds_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_engine_objects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_gamepad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_particle_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_particles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_scancodes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_sound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_sprites.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_text_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_textures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_video.cpp
  ${CMAKE_CURRENT_LIST_DIR}/x11_window_title.cpp
)
target_link_libraries(kelvaro_platform PUBLIC SDL2::SDL2 SDL2_mixer::SDL2_mixer SDL2_image::SDL2_image)
target_link_libraries(kelvaro_platform PUBLIC PkgConfig::PNG)
target_link_libraries(kelvaro_platform PRIVATE X11::X11 PkgConfig::ALSA)
