/* zlib's crc32 for the browser build (see zlib.h): the reflected CRC-32 of PNG and zlib,
   polynomial 0xEDB88320, one table of 256 entries made on first use. */
#include "zlib.h"

static unsigned long table[256];
static int tableMade = 0;

static void makeTable(void) {
    for (unsigned long n = 0; n < 256; ++n) {
        unsigned long c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320UL ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    tableMade = 1;
}

uLong crc32(uLong crc, const Bytef* buf, uInt len) {
    if (!buf) return 0;
    if (!tableMade) makeTable();
    unsigned long c = crc ^ 0xFFFFFFFFUL;
    for (uInt i = 0; i < len; ++i) c = table[(c ^ buf[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFUL;
}
