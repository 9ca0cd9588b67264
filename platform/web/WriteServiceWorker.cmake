# Writes SITE_DIR/sw.js from TEMPLATE: @KV_SITE_FILES@ becomes the list FILES (names in
# SITE_DIR), @KV_SITE_PACKS@ the list PACKS (the art's packs) and @KV_BUILD_VERSION@ a digest of
# the contents of all of them.
set(digests "")
foreach(list FILES PACKS)
    set(names "")
    foreach(file ${${list}})
        file(SHA256 ${SITE_DIR}/${file} digest)
        string(APPEND digests "${file}:${digest}\n")
        list(APPEND names "\"./${file}\"")
    endforeach()
    list(JOIN names ", " KV_SITE_${list})
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 KV_BUILD_VERSION)
configure_file(${TEMPLATE} ${SITE_DIR}/sw.js @ONLY)
