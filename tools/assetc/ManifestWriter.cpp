/*
 * Builds the manifest as a JSON tree: pages, hit masks, images and pictures, then the classes by
 * name and the sounds. Clips and nodes call each other to follow nested content down to its
 * leaves. Entries refer to each other by position: a class's plain artwork gives indexes into the
 * pictures, and each picture an index into the images, so those arrays must keep the layout's
 * order. Many properties are left out at their default, so a reader must supply the same defaults.
 */
#include "tools/assetc/ManifestWriter.h"

#include <cmath>
#include <cstdio>

namespace assetc {
namespace {

using nlohmann::json;

// Rounds to `perUnit` steps per unit, so the file stays short and the same run to run.
double rounded(double v, double perUnit = 1e4) {
    // With 1e4 steps, 0.123456 becomes 1234.56, then 1235, then 0.1235.
    double r = std::round(v * perUnit) / perUnit;
    return r == 0 ? 0 : r;  // no "-0" in the file
}

std::string hexColor(std::uint32_t rgb) {
    // Room for the hash sign, six digits and the closing null; the mask below keeps a larger value
    // from needing more.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", rgb & 0xFFFFFF);
    return text;
}

json spot(const AtlasSpot& s) {
    return json::array({s.page, s.x, s.y, s.width, s.height});
}

class ClassWriter {
  public:
    ClassWriter(const std::vector<std::vector<int>>& pictureOf) : pictureOf_(pictureOf) {}

    json clip(const ClipContent& content) {
        json out = json::object();
        out["kind"] = kindName(content.kind);
        if (content.autoplay) out["autoplay"] = true;
        json frames = json::array();
        for (const auto& frame : content.frames) {
            json f = json::object();
            if (!frame.label.empty()) f["label"] = frame.label;
            if (frame.stop) f["stop"] = true;
            json children = json::array();
            for (const auto& node : frame.children) {
                // A piece can have several tiles, each a picture of its own, or have drawn
                // nothing, which adds no child.
                if (node.isPicture()) {
                    for (int picture : pictureOf_[node.picture])
                        children.push_back({{"picture", picture}});
                } else {
                    children.push_back(this->node(node));
                }
            }
            f["children"] = std::move(children);
            frames.push_back(std::move(f));
        }
        out["frames"] = std::move(frames);
        return out;
    }

  private:
    json node(const Node& n) {
        // A node with content is first written as a clip, which brings its frames; the kind is
        // then set again from the node, whose word is final.
        json out = n.content ? clip(*n.content) : json::object();
        out["kind"] = kindName(n.kind);
        const Placement& p = n.placement;
        out["name"] = p.name;
        if (p.x != 0) out["x"] = rounded(p.x);
        if (p.y != 0) out["y"] = rounded(p.y);
        // Compared after rounding, so a scale of 1.00001 counts as 1 and is left out.
        if (rounded(p.scaleX) != 1) out["scaleX"] = rounded(p.scaleX);
        if (rounded(p.scaleY) != 1) out["scaleY"] = rounded(p.scaleY);
        if (rounded(p.rotation) != 0) out["rotation"] = rounded(p.rotation);
        if (p.alpha != 1) out["alpha"] = rounded(p.alpha);
        if (!p.visible) out["visible"] = false;
        if (p.hasBlur) out["blur"] = json::array({rounded(p.blurX), rounded(p.blurY)});
        if (n.kind == Kind::Instance) {
            out["class"] = n.className;
            if (n.instanceIsButton) out["button"] = true;
        }
        if (n.kind == Kind::Shape) out["fills"] = fills(n.fills);
        return out;
    }

    json fills(const std::vector<ShapeFill>& list) {
        json out = json::array();
        for (const auto& fill : list) {
            json contours = json::array();
            for (const auto& contour : fill.contours) {
                json points = json::array();
                for (const auto& p : contour) {
                    // Points go in as one flat run of x, y, x, y, kept to hundredths, so 12.346 is
                    // written as 12.35.
                    points.push_back(rounded(p.x, 100));
                    points.push_back(rounded(p.y, 100));
                }
                contours.push_back(std::move(points));
            }
            out.push_back({{"color", hexColor(fill.color)},
                           {"alpha", rounded(fill.alpha)},
                           {"contours", std::move(contours)}});
        }
        return out;
    }

    // Held by reference, so the layout must outlive the writer.
    const std::vector<std::vector<int>>& pictureOf_;
};

json pages(const std::vector<PageInfo>& list) {
    json out = json::array();
    for (const auto& p : list) {
        json page = {{"file", p.file}, {"width", p.width}, {"height", p.height}};
        if (!p.blocks.empty()) page["blocks"] = p.blocks;
        out.push_back(std::move(page));
    }
    return out;
}

}  // namespace

json manifestJson(const std::vector<ClassDef>& classes, const LibraryLayout& layout) {
    json out = json::object();
    out["format"] = kManifestFormat;
    out["atlas"] = {{"1", pages(layout.pages1)}, {"2", pages(layout.pages2)}};
    out["hitMasks"] = {{"file", layout.hitMaskFile}, {"cellsPerUnit", layout.hitCellsPerUnit}};
    json images = json::array();
    for (const auto& image : layout.images)
        images.push_back(
            {{"1", spot(image.at1)},
             {"2", spot(image.at2)},
             {"hit", json::array({image.hitOffset, image.hitWidth, image.hitHeight})}});
    out["images"] = std::move(images);
    json pictures = json::array();
    for (const auto& p : layout.pictures)
        pictures.push_back(
            {{"frame", json::array({p.x, p.y, p.width, p.height})}, {"image", p.image}});
    out["pictures"] = std::move(pictures);
    json classList = json::object();
    for (size_t i = 0; i < classes.size(); ++i) {
        // The classes and pictureOf run in step: entry i of both must belong to the same class,
        // and pictureOf needs at least as many entries.
        json c = ClassWriter(layout.pictureOf[i]).clip(classes[i].content);
        c["source"] = classes[i].source;
        // The name is the key, so a second class of the same name would replace the first.
        classList[classes[i].name] = std::move(c);
    }
    out["classes"] = std::move(classList);
    json sounds = json::object();
    for (const auto& [name, file] : layout.sounds)
        sounds[name] = file;
    out["sounds"] = std::move(sounds);
    return out;
}

}  // namespace assetc
