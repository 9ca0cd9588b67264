# Writes SITE_DIR/sw.js from TEMPLATE: @KV_SITE_FILES@ becomes the list FILES (names in
# SITE_DIR) and @KV_BUILD_VERSION@ a digest of their contents.
set(digests "")
set(names "")
foreach(file ${FILES})
    file(SHA256 ${SITE_DIR}/${file} digest)
    string(APPEND digests "${file}:${digest}\n")
    list(APPEND names "\"./${file}\"")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 KV_BUILD_VERSION)
list(JOIN names ", " KV_SITE_FILES)
configure_file(${TEMPLATE} ${SITE_DIR}/sw.js @ONLY)
