if(LW_SANITIZE)
  set(LW_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${LW_SAN_FLAGS})
  add_link_options(${LW_SAN_FLAGS})
endif()

# Fuzzing: every object carries libFuzzer's coverage hooks and the
# sanitizers; only the fuzz targets link libFuzzer's main.
if(LW_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LW_FUZZ needs clang: configure with CC=clang-14 CXX=clang++-14")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
