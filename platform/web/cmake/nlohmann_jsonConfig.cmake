# nlohmann-json for the browser build: its headers are on the include path already (see
# WebToolchain.cmake); this only tells find_package so.
if(NOT TARGET nlohmann_json::nlohmann_json)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
endif()
