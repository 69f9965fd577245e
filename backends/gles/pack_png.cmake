# Packs the PNG files PNG_GLOB matches for the page's download: pngquant's palette where it keeps
# the look (quality QUALITY at least, 85 unless given; else, or when not smaller, the file stays
# as it was), then zopfli's deflate, the same pixels.
#   cmake -DPNGQUANT=... -DZOPFLIPNG=... -DPNG_GLOB=DIR/*.png [-DQUALITY=70] -P pack_png.cmake
if(NOT QUALITY)
  set(QUALITY 85)
endif()
file(GLOB files ${PNG_GLOB})
if(NOT files)
  message(FATAL_ERROR "pack_png: nothing matches ${PNG_GLOB}")
endif()
foreach(f ${files})
  execute_process(
    COMMAND ${PNGQUANT} --quality ${QUALITY}-100 --speed 1 --strip --skip-if-larger --force --output ${f} ${f}
    RESULT_VARIABLE quant)
  # 98: not smaller, 99: the quality not met; the file is left alone.
  if(NOT quant EQUAL 0 AND NOT quant EQUAL 98 AND NOT quant EQUAL 99)
    message(FATAL_ERROR "pack_png: pngquant failed (${quant}) on ${f}")
  endif()
  execute_process(COMMAND ${ZOPFLIPNG} -y ${f} ${f} RESULT_VARIABLE zopfli OUTPUT_QUIET)
  if(NOT zopfli EQUAL 0)
    message(FATAL_ERROR "pack_png: zopflipng failed (${zopfli}) on ${f}")
  endif()
endforeach()
