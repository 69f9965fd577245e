# The fuzz build (preset "fuzz", clang): every library with libFuzzer's coverage and the address
# and undefined-behaviour sanitizers (clang's "undefined" checks float casts too).
if(NUMBOX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "NUMBOX_FUZZ needs clang (cmake --preset fuzz)")
  endif()
  # clang 14 cannot emit the "function" check's data for coroutines beside the fuzzer's tables
  # ("Cannot represent a difference across sections"); that one check is left out.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer
                      -fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/fuzz_ignore.txt)
  add_link_options(-fsanitize=address,undefined)
endif()
