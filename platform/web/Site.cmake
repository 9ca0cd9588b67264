# The web app in one folder that any static file server can serve (build/web/site): the
# program (kivaro.js, kivaro.wasm), the art in one pack a scale (kivaro-1x.data, kivaro-2x.data,
# each with its list of files in kivaro-Nx.json), the page, its manifest and icons, and the
# service worker that keeps them for playing offline.

set(KV_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(KV_PAGE_DIR ${CMAKE_SOURCE_DIR}/platform/web/page)
# The compiled art comes from a desktop build: the asset compiler runs on the desktop.
set(KV_WEB_ASSETS_DIR ${CMAKE_SOURCE_DIR}/build/release/assets
    CACHE PATH "The compiled asset library the web app packs")
if(NOT EXISTS ${KV_WEB_ASSETS_DIR}/manifest.json)
    message(WARNING "No compiled art in ${KV_WEB_ASSETS_DIR}: build the release preset's "
                    "kv_assets first (scripts/serve-web does)")
endif()

# The files that catch exceptions: the asset manifest's errors, and a headless run that finds no
# GL context or cannot write a picture (see WebToolchain.cmake).
set_source_files_properties(${CMAKE_SOURCE_DIR}/runtime/assets/AssetManifest.cpp
                            TARGET_DIRECTORY kv_runtime PROPERTIES COMPILE_OPTIONS -fexceptions)
set_source_files_properties(${CMAKE_SOURCE_DIR}/hosts/HeadlessHost.cpp
                            TARGET_DIRECTORY kv_host_headless PROPERTIES COMPILE_OPTIONS -fexceptions)

set_target_properties(kivaro PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KV_SITE_DIR} SUFFIX ".js")
target_link_options(kivaro PRIVATE
    -sMIN_WEBGL_VERSION=1
    -sMAX_WEBGL_VERSION=1
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=128MB
    -sENVIRONMENT=web
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/platform/web/page_library.js"
    # The page puts the art in the file system itself (page.js).
    -sFORCE_FILESYSTEM=1)
set_property(TARGET kivaro APPEND PROPERTY LINK_DEPENDS
                                           ${CMAKE_SOURCE_DIR}/platform/web/page_library.js)

# The art in one pack a scale, made by Emscripten's file packager: the manifest, the hit masks,
# the sounds and that scale's PNG pages (the desktop's DXT5 pages stay out: phones have no S3TC).
# The page fetches only the pack of the scale it draws at.
set(KV_FILE_PACKAGER ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)
set(KV_SITE_PACKS)
foreach(scale 1 2)
    math(EXPR other "3 - ${scale}")
    set(pack kivaro-${scale}x)
    add_custom_command(OUTPUT ${KV_SITE_DIR}/${pack}.data ${KV_SITE_DIR}/${pack}.json
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_SITE_DIR}
                       COMMAND ${Python3_EXECUTABLE} ${KV_FILE_PACKAGER} ${pack}.data
                               --preload ${KV_WEB_ASSETS_DIR}@/assets
                               --exclude *.dxt5 *@${other}x-* *CMakeFiles* *.cmake
                               --js-output=${CMAKE_CURRENT_BINARY_DIR}/${pack}.js --separate-metadata
                       COMMAND ${CMAKE_COMMAND} -E rename ${CMAKE_CURRENT_BINARY_DIR}/${pack}.js.metadata
                               ${KV_SITE_DIR}/${pack}.json
                       WORKING_DIRECTORY ${KV_SITE_DIR}
                       DEPENDS ${KV_WEB_ASSETS_DIR}/manifest.json VERBATIM)
    list(APPEND KV_SITE_PACKS ${pack}.json ${pack}.data)
endforeach()

# The page, as it stands in the project, and the icons drawn from its SVG.
find_program(KV_RSVG_CONVERT rsvg-convert REQUIRED)
set(KV_PAGE_FILES index.html page.js manifest.webmanifest)
set(KV_SITE_PAGE_FILES)
foreach(file ${KV_PAGE_FILES})
    add_custom_command(OUTPUT ${KV_SITE_DIR}/${file}
                       COMMAND ${CMAKE_COMMAND} -E copy ${KV_PAGE_DIR}/${file} ${KV_SITE_DIR}/${file}
                       DEPENDS ${KV_PAGE_DIR}/${file} VERBATIM)
    list(APPEND KV_SITE_PAGE_FILES ${KV_SITE_DIR}/${file})
endforeach()
foreach(size 192 512)
    add_custom_command(OUTPUT ${KV_SITE_DIR}/icon-${size}.png
                       COMMAND ${KV_RSVG_CONVERT} -w ${size} -h ${size} ${KV_PAGE_DIR}/icon.svg
                               -o ${KV_SITE_DIR}/icon-${size}.png
                       DEPENDS ${KV_PAGE_DIR}/icon.svg VERBATIM)
    list(APPEND KV_SITE_PAGE_FILES ${KV_SITE_DIR}/icon-${size}.png)
endforeach()

# The service worker lists every file of the site and is named by their contents, so a new
# build replaces the cache of the old one.
set(KV_SITE_FILES kivaro.js kivaro.wasm ${KV_PAGE_FILES} icon-192.png icon-512.png)
list(TRANSFORM KV_SITE_PACKS PREPEND ${KV_SITE_DIR}/ OUTPUT_VARIABLE KV_SITE_PACK_PATHS)
add_custom_command(OUTPUT ${KV_SITE_DIR}/sw.js
                   COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${KV_SITE_DIR}
                           -DTEMPLATE=${KV_PAGE_DIR}/sw.js.in "-DFILES=${KV_SITE_FILES}"
                           "-DPACKS=${KV_SITE_PACKS}"
                           -P ${CMAKE_SOURCE_DIR}/platform/web/WriteServiceWorker.cmake
                   DEPENDS kivaro ${KV_SITE_PAGE_FILES} ${KV_SITE_PACK_PATHS} ${KV_PAGE_DIR}/sw.js.in
                           ${CMAKE_SOURCE_DIR}/platform/web/WriteServiceWorker.cmake
                   VERBATIM)
add_custom_target(kv_site ALL DEPENDS ${KV_SITE_DIR}/sw.js)
