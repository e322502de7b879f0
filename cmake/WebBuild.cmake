# The WebAssembly build (the `web` preset, with emscripten's toolchain): the engine and the game
# as for the desktop, linked into sniper.html/.js/.wasm with the asset pack beside them.
#
# The C libraries come from scripts/web-deps (SNIPER_WEB_DEPS is the prefix it prints); the
# asset pack is the one a native build generated (SNIPER_WEB_ASSETS), since the generator
# itself runs on the build machine. scripts/web sets both.

set(SNIPER_WEB_DEPS "" CACHE PATH "Prefix of the libraries scripts/web-deps built with emcc")
set(SNIPER_WEB_ASSETS "${CMAKE_SOURCE_DIR}/build/release/assets" CACHE PATH "The asset pack to ship")
set(SNIPER_WEB_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH
  "The font the page's texts are cut from (the desktop's fontconfig choice, its first face)")
# The native build's asset generator paints the page's icons.
set(SNIPER_WEB_ASSETGEN "${CMAKE_SOURCE_DIR}/build/release/assetgen" CACHE FILEPATH
  "The asset generator of the native build (scripts/web builds it)")
# The page's PNG pictures are quantised where that loses nothing visible (page_files.py).
find_program(SNIPER_WEB_PNGQUANT pngquant NO_CMAKE_FIND_ROOT_PATH)
if(NOT SNIPER_WEB_PNGQUANT)
  message(FATAL_ERROR "pngquant not found (scripts/bootstrap installs it)")
endif()
# Debian's python, whose fontTools bootstrap installs; another python on the PATH may lack it.
find_program(SNIPER_WEB_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
execute_process(COMMAND ${SNIPER_WEB_PYTHON} -c "import fontTools.subset" RESULT_VARIABLE no_fonttools
  OUTPUT_QUIET ERROR_QUIET)
if(no_fonttools)
  message(FATAL_ERROR "fontTools not found for ${SNIPER_WEB_PYTHON} (scripts/bootstrap installs python3-fonttools)")
endif()
if(NOT EXISTS "${SNIPER_WEB_DEPS}/.complete")
  message(FATAL_ERROR "SNIPER_WEB_DEPS must name the prefix scripts/web-deps built (got '${SNIPER_WEB_DEPS}')")
endif()

set(SNIPER_TESTS OFF)
set(SNIPER_BENCH OFF)
# How C++ exceptions are thrown: "wasm" is the browser's own exception handling (every browser a
# phone runs today has it), "js" emscripten's older scheme, which sends each call that may throw
# out through a JavaScript wrapper and so makes the module larger and each such call slower.
set(SNIPER_WEB_EXCEPTIONS "wasm" CACHE STRING "C++ exceptions in the web build: wasm or js")
if(SNIPER_WEB_EXCEPTIONS STREQUAL "wasm")
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
elseif(SNIPER_WEB_EXCEPTIONS STREQUAL "js")
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
else()
  message(FATAL_ERROR "SNIPER_WEB_EXCEPTIONS must be wasm or js (got '${SNIPER_WEB_EXCEPTIONS}')")
endif()
# Every player downloads the code before the first frame. Of emscripten's levels, -Oz makes the
# module smallest, but the game's own work per frame grows by a quarter to two thirds against -O2
# and the phone misses more frames, for 0.14 MiB less as built and under 0.01 MiB less as sent.
# Link-time optimisation of our own code makes the module larger at -O2. The C libraries, most of
# the module, are built for size in scripts/web-deps instead. (bench/README.md)
set(SNIPER_WEB_OPTIMIZE "-O2" CACHE STRING "The web build's optimisation level (compile and link)")
foreach(lang C CXX)
  string(REGEX REPLACE "-O[0-9sz]" "${SNIPER_WEB_OPTIMIZE}" CMAKE_${lang}_FLAGS_RELEASE "${CMAKE_${lang}_FLAGS_RELEASE}")
endforeach()
add_link_options(${SNIPER_WEB_OPTIMIZE})
option(SNIPER_WEB_LTO "Link the web build's own code with link-time optimisation" OFF)
if(SNIPER_WEB_LTO)
  add_compile_options(-flto)
  add_link_options(-flto)
endif()

# wasm-ld finds symbols in archives whatever their order, so a group needs no rescanning.
set(CMAKE_LINK_GROUP_USING_RESCAN "LINKER:--start-group" "LINKER:--end-group")
set(CMAKE_LINK_GROUP_USING_RESCAN_SUPPORTED TRUE)

# The same target names the desktop build gets from pkg-config, over the emcc-built archives.
function(sniper_web_library name)
  cmake_parse_arguments(arg "" "" "INCLUDES;LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(includes "${SNIPER_WEB_DEPS}/include")
  foreach(dir IN LISTS arg_INCLUDES)
    list(APPEND includes "${SNIPER_WEB_DEPS}/include/${dir}")
  endforeach()
  set(libs "")
  foreach(lib IN LISTS arg_LIBS)
    list(APPEND libs "${SNIPER_WEB_DEPS}/lib/lib${lib}.a")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_LINK_LIBRARIES "${libs}" INTERFACE_COMPILE_DEFINITIONS "${arg_DEFINES}")
endfunction()

sniper_web_library(PkgConfig::SDL2 INCLUDES SDL2 LIBS SDL2)
sniper_web_library(PkgConfig::SDL2_MIXER INCLUDES SDL2 LIBS SDL2_mixer)
sniper_web_library(PkgConfig::PNG LIBS png z)
sniper_web_library(PkgConfig::JPEG LIBS jpeg)
sniper_web_library(PkgConfig::FREETYPE INCLUDES freetype2 LIBS freetype)
sniper_web_library(PkgConfig::SQLITE LIBS sqlite3)
sniper_web_library(PkgConfig::PUGIXML LIBS pugixml)
# WebGL is emscripten's own GLES2; a page has no fontconfig, so fonts are files of the pack.
sniper_web_library(PkgConfig::GLES)
sniper_web_library(PkgConfig::EGL)
sniper_web_library(PkgConfig::FONTCONFIG DEFINES SNIPER_NO_FONTCONFIG)
# nlohmann/json is headers only: Debian's, copied apart so that no other host header is seen.
set(SNIPER_WEB_JSON_INCLUDE "${CMAKE_BINARY_DIR}/json-include")
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
  message(FATAL_ERROR "nlohmann/json.hpp not found (scripts/bootstrap installs nlohmann-json3-dev)")
endif()
file(COPY /usr/include/nlohmann DESTINATION "${SNIPER_WEB_JSON_INCLUDE}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
  "${SNIPER_WEB_JSON_INCLUDE}")
# One thread: nothing starts one.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# The phone bridge's types only; nothing on a page calls it.
find_path(SNIPER_JNI_INCLUDE jni.h HINTS /usr/lib/jvm/default-java/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT SNIPER_JNI_INCLUDE)
  message(FATAL_ERROR "jni.h not found (scripts/bootstrap installs default-jdk-headless)")
endif()
set(JNI_INCLUDE_DIRS ${SNIPER_JNI_INCLUDE} ${SNIPER_JNI_INCLUDE}/linux)

add_subdirectory(engine)
add_subdirectory(game)
add_subdirectory(app/web)
