#pragma once

// The part of zlib that the runtime uses, for the browser build: Emscripten brings no zlib of
// its own (its port would be downloaded at build time), and the atlas pages' check needs only
// the CRC-32 of their chunks, computed as zlib computes it.

typedef unsigned char Bytef;
typedef unsigned int uInt;
typedef unsigned long uLong;

#ifdef __cplusplus
extern "C" {
#endif

// The CRC-32 of `len` bytes at `buf`, going on from `crc` (0 to start).
uLong crc32(uLong crc, const Bytef* buf, uInt len);

#ifdef __cplusplus
}
#endif
