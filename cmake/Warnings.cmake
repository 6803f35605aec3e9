# Every target of ours builds warning-clean at -Wall -Wextra.
function(lw_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
