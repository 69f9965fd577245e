# Every target of ours builds warning-clean; third-party headers come in as SYSTEM.
function(numbox_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wno-missing-field-initializers)
endfunction()
