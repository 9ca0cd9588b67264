# The web app in one folder that any static file server can serve (build/web/site): the
# program (kivaro.js, kivaro.wasm), the asset pack (kivaro.data), the page, its manifest and
# icons, and the service worker that keeps all of them for playing offline.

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
    "SHELL:--preload-file ${KV_WEB_ASSETS_DIR}@/assets"
    # Only the art: not the build's own files in the same folder.
    "SHELL:--exclude-file */CMakeFiles"
    "SHELL:--exclude-file *.cmake")
set_property(TARGET kivaro APPEND PROPERTY LINK_DEPENDS ${KV_WEB_ASSETS_DIR}/manifest.json
                                                       ${CMAKE_SOURCE_DIR}/platform/web/page_library.js)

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
set(KV_SITE_FILES kivaro.js kivaro.wasm kivaro.data ${KV_PAGE_FILES} icon-192.png icon-512.png)
add_custom_command(OUTPUT ${KV_SITE_DIR}/sw.js
                   COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${KV_SITE_DIR}
                           -DTEMPLATE=${KV_PAGE_DIR}/sw.js.in "-DFILES=${KV_SITE_FILES}"
                           -P ${CMAKE_SOURCE_DIR}/platform/web/WriteServiceWorker.cmake
                   DEPENDS kivaro ${KV_SITE_PAGE_FILES} ${KV_PAGE_DIR}/sw.js.in
                           ${CMAKE_SOURCE_DIR}/platform/web/WriteServiceWorker.cmake
                   VERBATIM)
add_custom_target(kv_site ALL DEPENDS ${KV_SITE_DIR}/sw.js)
