# The web build (Emscripten). Its compiler must not see /usr/include (host glibc headers), so the
# header-only libraries come in from a folder of their own under the build tree.
set(NUMBOX_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web_include)
# (json/CMakeLists.txt puts the folder on the JSON library's include path.)
file(COPY /usr/include/rapidjson DESTINATION ${NUMBOX_WEB_INCLUDE})
# The page is measured by its bytes: optimised for size, with the small allocator.
set(CMAKE_C_FLAGS_RELEASE "-Oz -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
add_link_options(-Oz -sMALLOC=emmalloc)
# Link-time optimisation drops what no caller reaches across libraries: 16 KB less gzip.
add_compile_options(-flto)
add_link_options(-flto)
# No run-time type information: the game tells its classes apart itself (engine/kind.h).
add_compile_options(-fno-rtti)
# The size passes again until they find nothing more: 1.4 KB less gzip for some 20 s of link.
add_link_options(-sBINARYEN_EXTRA_PASSES=--converge)
# The toolchain has coroutines only as <experimental/coroutine> (see engine/coro.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
# File names in the page's texts (the JSON library's misuse line) without the build's folders:
# shorter, and the same bytes wherever the tree is built.
add_compile_options(-fmacro-prefix-map=${CMAKE_BINARY_DIR}/= -fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
