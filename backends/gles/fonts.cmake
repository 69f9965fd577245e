# numbox_game_fonts(OUT_DIR FILES_VAR): the build step that cuts the font down to the glyphs of
# the game's texts, base faces and Korean ones apart, into OUT_DIR; FILES_VAR gets the four files.
# The renderer's assets and the font fuzz target's seeds are made by it alike.
function(numbox_game_fonts out_dir files_var)
  file(GLOB texts CONFIGURE_DEPENDS ${NUMBOX_DATA_DIR}/*.json)
  set(korean_texts ${texts})
  list(FILTER korean_texts INCLUDE REGEX "_kor\\.json$")
  list(FILTER texts EXCLUDE REGEX "_kor\\.json$")
  set(korean_args "")
  foreach(f ${korean_texts})
    list(APPEND korean_args --korean ${f})
  endforeach()
  set(font_dir /usr/share/fonts/truetype/nanum)
  # Debian's fontTools belongs to Debian's Python.
  find_program(NUMBOX_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  if(NOT NUMBOX_FONT_PYTHON)
    find_program(NUMBOX_FONT_PYTHON python3 REQUIRED)
  endif()
  set(files ${out_dir}/font_base_regular.ttf ${out_dir}/font_base_bold.ttf
      ${out_dir}/font_ko_regular.ttf ${out_dir}/font_ko_bold.ttf)
  add_custom_command(
    OUTPUT ${files}
    COMMAND ${NUMBOX_FONT_PYTHON} ${NUMBOX_ROOT}/tools/fontsubset/make_fonts.py --out ${out_dir}
            --regular ${font_dir}/NanumGothic.ttf --bold ${font_dir}/NanumGothicBold.ttf
            ${korean_args} ${texts}
    DEPENDS ${NUMBOX_ROOT}/tools/fontsubset/make_fonts.py ${texts} ${korean_texts}
    COMMENT "Font faces of the game's texts"
    VERBATIM)
  set(${files_var} ${files} PARENT_SCOPE)
endfunction()
