# The game's code raises nothing: its errors travel as values (core/data_error.h, World::fail).
# Every build of it (debug, release, fuzz, web) leaves exceptions out, so the tests and fuzzers
# check the code the page runs; a throw or try in it fails to compile. Tests and tools keep them.
function(numbox_no_exceptions target)
  target_compile_options(${target} PRIVATE -fno-exceptions)
endfunction()
