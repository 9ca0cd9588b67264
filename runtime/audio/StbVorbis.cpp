// The one compiled copy of the stb_vorbis decoder; everything else includes its header with
// STB_VORBIS_HEADER_ONLY.
#include <stb/stb_vorbis.h>
