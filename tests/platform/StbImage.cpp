// The PNG decoder the gallery tests read their photos back with.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
