# The game: one library over the subsystem folders, so a new file needs no build edit.
file(GLOB_RECURSE NUMBOX_GAME_SOURCES CONFIGURE_DEPENDS
  ${NUMBOX_ROOT}/core/*.cpp ${NUMBOX_ROOT}/save/*.cpp ${NUMBOX_ROOT}/ui/*.cpp ${NUMBOX_ROOT}/scenes/*.cpp)
list(FILTER NUMBOX_GAME_SOURCES EXCLUDE REGEX "/core/rules/")
add_library(numbox_game STATIC ${NUMBOX_GAME_SOURCES})
target_include_directories(numbox_game PUBLIC ${NUMBOX_ROOT})
target_link_libraries(numbox_game PUBLIC numbox_engine numbox_rules)
numbox_warnings(numbox_game)
