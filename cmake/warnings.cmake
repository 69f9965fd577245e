# Every target of ours builds warning-clean; third-party headers come in as SYSTEM.
# GCC 12 warns falsely (-Wrestrict) when optimising "literal" + std::string (its bug 105329, fixed
# in 13), so the optimised builds would warn on plain string building; older GCCs are spared it.
function(numbox_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wno-missing-field-initializers
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
endfunction()
