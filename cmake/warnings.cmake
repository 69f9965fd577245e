# Every target of ours builds warning-clean; third-party headers come in as SYSTEM.
function(numbox_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wno-missing-field-initializers)
endfunction()
