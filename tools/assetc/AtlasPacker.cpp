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

using Page = std::vector<stbrp_rect>;

// Packs `page` afresh, all its pictures at once (the packer places them best that way); true
// when every one found a place, which the rectangles then hold.
bool packs(Page& page) {
    static thread_local std::vector<stbrp_node> nodes(kMaxPageSize);
    stbrp_context context;
    stbrp_init_target(&context, kMaxPageSize, kMaxPageSize, nodes.data(), kMaxPageSize);
    return stbrp_pack_rects(&context, page.data(), static_cast<int>(page.size())) == 1;
}

// Whether `page` with `more` added still packs; if so it keeps them.
bool addsTo(Page& page, const Page& more) {
    Page trial = page;
    trial.insert(trial.end(), more.begin(), more.end());
    if (!packs(trial)) return false;
    page = std::move(trial);
    return true;
}

// Where the pictures of one group go: all on the first page with room for the whole group,
// else all on a new page, else (more than a page holds) in their order over new pages, each
// filled before the next begins.
void placeGroup(const Page& group, std::vector<Page>& pages) {
    for (Page& page : pages)
        if (addsTo(page, group)) return;
    Page fresh;
    if (addsTo(fresh, group)) return pages.push_back(std::move(fresh));
    pages.emplace_back();
    for (const stbrp_rect& picture : group)
        if (!addsTo(pages.back(), {picture})) pages.push_back({picture});
}

}  // namespace

AtlasLayout packAtlas(const std::vector<PixelSize>& pictures, const std::vector<int>& groupOf) {
    AtlasLayout atlas;
    atlas.spots.resize(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].width + 2 * kPadding > kMaxPageSize ||
            pictures[i].height + 2 * kPadding > kMaxPageSize)
            throw std::runtime_error(
                "picture " + std::to_string(i) + " is " + std::to_string(pictures[i].width) +
                " x " + std::to_string(pictures[i].height) + " pixels, too large for a " +
                std::to_string(kMaxPageSize) + " pixel atlas page");
    std::vector<Page> pages;
    for (size_t start = 0; start < pictures.size();) {
        Page group;
        size_t end = start;
        for (; end < pictures.size() && groupOf[end] == groupOf[start]; ++end)
            group.push_back({static_cast<int>(end), pictures[end].width + 2 * kPadding,
                             pictures[end].height + 2 * kPadding, 0, 0, 0});
        placeGroup(group, pages);
        start = end;
    }
    for (Page& rects : pages) {
        packs(rects);  // as when it was last added to: the packer gives the same places again
        PixelSize page;
        const int pageIndex = static_cast<int>(atlas.pages.size());
        for (const auto& r : rects) {
            page.width = std::max(page.width, r.x + r.w);
            page.height = std::max(page.height, r.y + r.h);
            atlas.spots[r.id] = {pageIndex, r.x + kPadding, r.y + kPadding, r.w - 2 * kPadding,
                                 r.h - 2 * kPadding};
        }
        // Whole blocks of 4 x 4 pixels, so that the page can be stored in DXT5 blocks.
        page.width = (page.width + 3) / 4 * 4;
        page.height = (page.height + 3) / 4 * 4;
        atlas.pages.push_back(page);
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
