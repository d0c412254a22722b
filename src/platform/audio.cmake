# The music player: libopenmpt renders the songs into SDL_mixer's music hook.
target_sources(kelvaro_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/openmpt_module_player.cpp)
find_package(SDL2_mixer CONFIG REQUIRED)
pkg_check_modules(OPENMPT REQUIRED IMPORTED_TARGET libopenmpt)
target_link_libraries(kelvaro_platform PUBLIC PkgConfig::OPENMPT SDL2_mixer::SDL2_mixer)
