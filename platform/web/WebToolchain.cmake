# What the browser build needs of Debian's Emscripten beyond its toolchain file.

# Emscripten's JavaScript optimiser runs on Node and needs the distribution's node modules
# (acorn), which only Debian's own Node looks for by itself.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Every call in code built with -fexceptions goes through JavaScript (Emscripten's exceptions
# without WebAssembly's own, which Debian's libraries lack), so only the files that catch are
# built with it (Site.cmake names them); the program links the libraries that can throw and catch.
add_link_options(-fexceptions)
# The whole program optimised as one, and WebAssembly's vector instructions where the compiler
# finds a loop for them.
add_compile_options(-flto -msimd128)
add_link_options(-flto -msimd128)

# The header-only libraries (stb, nlohmann-json) come from the system's include folder, one
# folder each, so that the browser build never sees the desktop's other system headers.
set(KV_WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${KV_WEB_HEADERS})
foreach(folder stb nlohmann)
    if(NOT EXISTS /usr/include/${folder})
        message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/setup")
    endif()
    file(CREATE_LINK /usr/include/${folder} ${KV_WEB_HEADERS}/${folder} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${KV_WEB_HEADERS})
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/cmake)
