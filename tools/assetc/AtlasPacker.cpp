#include "tools/assetc/AtlasPacker.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace assetc {
namespace {

// Copies `picture` to (x, y) of `page` and repeats its outermost pixels into the padding.
void blit(Raster& page, const Raster& picture, int x, int y) {
    for (int py = -kPadding; py < picture.height + kPadding; ++py) {
        int sy = std::clamp(py, 0, picture.height - 1);
        for (int px = -kPadding; px < picture.width + kPadding; ++px) {
            int sx = std::clamp(px, 0, picture.width - 1);
            const std::uint8_t* from = &picture.rgba[(size_t(sy) * picture.width + sx) * 4];
            std::uint8_t* to = &page.rgba[(size_t(y + py) * page.width + (x + px)) * 4];
            std::copy_n(from, 4, to);
        }
    }
}

}  // namespace

AtlasLayout packAtlas(const std::vector<PixelSize>& pictures) {
    AtlasLayout atlas;
    atlas.spots.resize(pictures.size());
    std::vector<int> waiting;
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].width + 2 * kPadding > kMaxPageSize ||
            pictures[i].height + 2 * kPadding > kMaxPageSize)
            throw std::runtime_error(
                "picture " + std::to_string(i) + " is " + std::to_string(pictures[i].width) +
                " x " + std::to_string(pictures[i].height) + " pixels, too large for a " +
                std::to_string(kMaxPageSize) + " pixel atlas page");
        waiting.push_back(static_cast<int>(i));
    }
    std::vector<stbrp_node> nodes(kMaxPageSize);
    while (!waiting.empty()) {
        std::vector<stbrp_rect> rects;
        for (int index : waiting)
            rects.push_back({index, pictures[index].width + 2 * kPadding,
                             pictures[index].height + 2 * kPadding, 0, 0, 0});
        stbrp_context context;
        stbrp_init_target(&context, kMaxPageSize, kMaxPageSize, nodes.data(), kMaxPageSize);
        stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

        PixelSize page;
        const int pageIndex = static_cast<int>(atlas.pages.size());
        std::vector<int> left;
        for (const auto& r : rects) {
            if (!r.was_packed) {
                left.push_back(r.id);
                continue;
            }
            page.width = std::max(page.width, r.x + r.w);
            page.height = std::max(page.height, r.y + r.h);
            atlas.spots[r.id] = {pageIndex, r.x + kPadding, r.y + kPadding, r.w - 2 * kPadding,
                                 r.h - 2 * kPadding};
        }
        std::sort(left.begin(), left.end());
        atlas.pages.push_back(page);
        waiting = std::move(left);
    }
    return atlas;
}

Raster drawPage(const AtlasLayout& layout, int page,
                const std::function<Raster(size_t)>& pictureAt) {
    Raster out;
    out.width = layout.pages[page].width;
    out.height = layout.pages[page].height;
    out.rgba.assign(size_t(out.width) * out.height * 4, 0);
    for (size_t i = 0; i < layout.spots.size(); ++i)
        if (layout.spots[i].page == page)
            blit(out, pictureAt(i), layout.spots[i].x, layout.spots[i].y);
    return out;
}

}  // namespace assetc
