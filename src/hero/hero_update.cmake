# The hero's per-frame update: its step order, movement and interactions.
target_sources(kelvaro_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/hero_update.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hero_movement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hero_interactions.cpp
)
