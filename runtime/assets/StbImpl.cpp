// The one definition of stb_image in the whole program (the atlas loader uses it). Nowhere else
// may define STB_IMAGE_IMPLEMENTATION; include <stb/stb_image.h> without it and link kv_runtime.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
