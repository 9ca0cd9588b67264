// The one definition of stb_image_write in the whole program. The platform layer sits below
// the runtime, so the renderer, the gallery writer and the tools all link against this copy:
// nowhere else may define STB_IMAGE_WRITE_IMPLEMENTATION, or the link sees every function
// twice. Elsewhere include <stb/stb_image_write.h> without the define and link kv_platform.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
