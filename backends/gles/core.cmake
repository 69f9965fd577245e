# The renderer's GL-free part (atlases, text layout, the draw list built from a World, mesh
# shapes), a library of its own so tests run without a context; a file of its own so the fuzz
# build takes it without the GL library or the asset tools.
set(numbox_gles_core_sources
  draw_list.cpp font_atlas.cpp glyph_field.cpp glyph_maker.cpp image_file.cpp mesh_geometry.cpp
  painted_page.cpp picture_atlas.cpp text_layout.cpp truetype_font.cpp)
list(TRANSFORM numbox_gles_core_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(numbox_gles_core STATIC ${numbox_gles_core_sources})
target_include_directories(numbox_gles_core PUBLIC ${NUMBOX_ROOT})
if(NOT EMSCRIPTEN)
  # Frames kept between draws, drawn only where they changed: a window's; the page's canvas is
  # cleared once shown, and the page goes without the code (1.5 KB brotli of the wasm).
  target_sources(numbox_gles_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/frame_damage.cpp)
  target_compile_definitions(numbox_gles_core PUBLIC NUMBOX_KEPT_FRAMES=1)
  # The PNG decoder; the page has the browser decode its pictures instead (4.4 KB gzip less wasm).
  # stb is header-only, reached through its own folder.
  target_include_directories(numbox_gles_core SYSTEM PRIVATE /usr/include/stb)
  target_compile_definitions(numbox_gles_core PRIVATE NUMBOX_PNG_DECODER=1)
endif()
# Glyphs are drawn while the game runs; distance fields are slow unoptimised, and in the page
# sized-optimised (1.4 -> 0.5 ms a glyph for a few hundred bytes).
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/glyph_field.cpp
    ${CMAKE_CURRENT_LIST_DIR}/glyph_maker.cpp PROPERTIES COMPILE_OPTIONS "-O2")
elseif(EMSCRIPTEN)
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/glyph_field.cpp PROPERTIES COMPILE_OPTIONS "-O2")
endif()
target_link_libraries(numbox_gles_core PUBLIC numbox_engine_ui PRIVATE numbox_json numbox_paint)
numbox_warnings(numbox_gles_core)
numbox_no_exceptions(numbox_gles_core)
