# The WebAssembly build (the `web` preset): what differs from the desktop build.
# The libraries come from scripts/web-deps.sh's prefix; the content and the fonts are
# packaged beside the program (game.data) and mounted at /content and /fonts.

# Translation asks a server through libcurl on a worker thread: the browser build has
# neither, so it answers offline (OfflineTranslationClient).
set(GAME_WEB_EXCLUDED_ENGINE_SOURCES ${CMAKE_SOURCE_DIR}/engine/services/LibreTranslateClient.cpp
  ${CMAKE_SOURCE_DIR}/engine/services/CurlLibrary.cpp)

# The libraries are static: their packages name them <name>::<name>-static.
foreach(lib SDL2 SDL2_ttf SDL2_image SDL2_mixer)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()

# FreeType reads the emoji font's PNG pictures with libpng and zlib, linked after it.
find_library(GAME_WEB_PNG_LIBRARY png16 REQUIRED)
find_library(GAME_WEB_ZLIB_LIBRARY z REQUIRED)
link_libraries(${GAME_WEB_PNG_LIBRARY} ${GAME_WEB_ZLIB_LIBRARY})

set(GAME_CONTENT_SOURCE_DIR "${GAME_CONTENT_DIR}")
set(GAME_CONTENT_DIR "/content")
set(GAME_WEB_FONT_DIR "/fonts")

# What the browser's C++ library (libc++ 14) names differently or lacks.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The game throws and catches C++ exceptions (bad scenes, bad scripts, a failed frame).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
add_compile_definitions(GAME_WEB_FONT_DIR="${GAME_WEB_FONT_DIR}")

# The fonts of FontLibrary's faces, from Debian's font packages; the big ones are cut
# down to the characters of the content and of the texts in the code
# (tools/web/subset_fonts.py).
set(GAME_WEB_FONT_BUILD_DIR "${CMAKE_BINARY_DIR}/fonts")
set(GAME_WEB_FONT_FILES NotoSans-Regular.ttf NotoSansArabic-Regular.ttf NotoSansHebrew-Regular.ttf
  NotoSansDevanagari-Regular.ttf NotoSansThai-Regular.ttf NotoSansCJK-JP.otf NotoSansCJK-KR.otf
  NotoSansCJK-SC.otf NotoColorEmoji.ttf)
list(TRANSFORM GAME_WEB_FONT_FILES PREPEND "${GAME_WEB_FONT_BUILD_DIR}/" OUTPUT_VARIABLE GAME_WEB_FONT_PATHS)
file(GLOB_RECURSE GAME_WEB_CONTENT_FILES CONFIGURE_DEPENDS ${GAME_CONTENT_SOURCE_DIR}/*)
file(GLOB_RECURSE GAME_WEB_TEXT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h
  ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.h)
add_custom_command(OUTPUT ${GAME_WEB_FONT_PATHS}
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py ${GAME_WEB_FONT_BUILD_DIR}
    ${GAME_CONTENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/game ${CMAKE_SOURCE_DIR}/engine
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py ${GAME_WEB_CONTENT_FILES} ${GAME_WEB_TEXT_SOURCES}
  COMMENT "Fonts of the web build")
add_custom_target(web_fonts DEPENDS ${GAME_WEB_FONT_PATHS})

# SHELL: keeps each option with its file (CMake drops repeated options otherwise).
set(GAME_WEB_PACKAGE_OPTIONS
  "SHELL:--preload-file ${GAME_CONTENT_SOURCE_DIR}@/content"
  "SHELL:--preload-file ${GAME_WEB_FONT_BUILD_DIR}@${GAME_WEB_FONT_DIR}")

# Called by game/CMakeLists.txt for the game's program.
function(game_web_program target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    ${GAME_WEB_PACKAGE_OPTIONS}
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s INITIAL_MEMORY=134217728"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','callMain']"
    "SHELL:-s ENVIRONMENT=web"
    # SDL's audio and callbacks call these from its inline JavaScript (a file: their
    # names begin with $, which the build tools would otherwise expand).
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-functions.json")
  # The phone page beside the program, so the build folder can be served as it is; the
  # bare developer page (arguments through ?args=) as dev.html.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/shell.js
            ${CMAKE_SOURCE_DIR}/web/shell.css $<TARGET_FILE_DIR:${target}>
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/dev-shell.html $<TARGET_FILE_DIR:${target}>/dev.html)
  # The program is packaged again when the content or the fonts change.
  add_dependencies(${target} web_fonts)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${GAME_WEB_CONTENT_FILES} ${GAME_WEB_FONT_PATHS})
endfunction()
