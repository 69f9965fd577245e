# The game, one library per layer as the README's layout gives them: each links only the layers
# below it, so a call upward fails to link as an include upward fails tests/layers.
function(numbox_layer target folder)
  file(GLOB sources CONFIGURE_DEPENDS ${NUMBOX_ROOT}/${folder}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${NUMBOX_ROOT})
  target_link_libraries(${target} PUBLIC ${ARGN})
  numbox_warnings(${target})
  numbox_no_exceptions(${target})
endfunction()

numbox_layer(numbox_context context numbox_engine_ui)
numbox_layer(numbox_save save numbox_context)
numbox_layer(numbox_core core numbox_save numbox_rules numbox_levels_core)
numbox_layer(numbox_daily daily numbox_core)
numbox_layer(numbox_services services numbox_daily)
numbox_layer(numbox_ui ui numbox_services)
numbox_layer(numbox_shop shop numbox_ui)
numbox_layer(numbox_scenes scenes numbox_shop)

# The whole game, for its programs and tests.
add_library(numbox_game INTERFACE)
target_link_libraries(numbox_game INTERFACE numbox_scenes)
