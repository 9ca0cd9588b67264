/*
 * Turns the manifest's JSON text into the tables of an AssetManifest, refusing broken references
 * on the way. The order of reading matters: pages come before images, images before pictures and
 * pictures before classes, because each index is checked against the table already filled. Classes
 * refer to one another by name in any order, so those references are collected and checked last. A
 * problem at any depth is thrown and ends the whole reading; parseAssetManifest turns it into a
 * message and false.
 */
#include "runtime/assets/AssetManifest.h"

#include <cstdlib>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace rt {
namespace {

using nlohmann::json;

constexpr int kFormat = 1;

// Shares std::exception as a base with the JSON library's own errors, so one handler in
// parseAssetManifest catches both.
struct ManifestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// There is no entry for Picture: readNode knows a picture by its "picture" key and never asks for
// its kind.
AssetKind kindOf(const std::string& kind) {
    static const std::map<std::string, AssetKind> kKinds{
        {"art", AssetKind::Art},       {"clip", AssetKind::Clip},
        {"button", AssetKind::Button}, {"container", AssetKind::Container},
        {"shape", AssetKind::Shape},   {"instance", AssetKind::Instance}};
    auto found = kKinds.find(kind);
    if (found == kKinds.end()) throw ManifestError("unknown kind \"" + kind + "\"");
    return found->second;
}

// Each fill is a "#rrggbb" colour, an optional alpha and contours; "#ff8000" becomes 0xFF8000. All
// contours of one fill are drawn between a single beginFill and endFill.
std::shared_ptr<const Graphics> readFills(const json& fills) {
    auto graphics = std::make_shared<Graphics>();
    for (const auto& fill : fills) {
        std::string color = fill.at("color").get<std::string>();
        if (color.size() != 7 || color[0] != '#') throw ManifestError("bad colour " + color);
        graphics->beginFill(
            static_cast<std::uint32_t>(std::strtoul(color.c_str() + 1, nullptr, 16)),
            fill.value("alpha", 1.0f));
        for (const auto& contour : fill.at("contours")) {
            std::vector<Point> points;
            // A contour is a flat list of x and y in turn: 0, 0, 10, 0, 10, 5 makes three points.
            // A last number without a partner is ignored.
            for (size_t i = 0; i + 1 < contour.size(); i += 2)
                points.push_back({contour[i].get<float>(), contour[i + 1].get<float>()});
            graphics->drawPolygon(points);
        }
        graphics->endFill();
    }
    return graphics;
}

class ManifestReader {
  public:
    ManifestReader(AssetManifest& out) : out_(out) {}

    void read(const json& root, int scale) {
        // Checked before anything else, so a manifest of another format is refused with this
        // message and not with a puzzling one about some missing key.
        if (root.at("format").get<int>() != kFormat)
            throw ManifestError("format " + root.at("format").dump() + " is not " +
                                std::to_string(kFormat) + "; rebuild the assets");
        // Atlas pages and image rectangles are both stored under the scale as text, "2" for scale
        // 2; a scale the manifest lacks makes at() throw.
        const std::string key = std::to_string(scale);
        for (const auto& page : root.at("atlas").at(key))
            out_.pages.push_back({page.at("file").get<std::string>(), page.at("width").get<int>(),
                                  page.at("height").get<int>(),
                                  page.value("blocks", std::string())});
        out_.hitMaskFile = root.at("hitMasks").at("file").get<std::string>();
        out_.hitCellsPerUnit = root.at("hitMasks").at("cellsPerUnit").get<float>();
        for (const auto& image : root.at("images"))
            readImage(image, key);
        for (const auto& picture : root.at("pictures")) {
            const auto& f = picture.at("frame");
            AssetPictureDef def{{f.at(0).get<float>(), f.at(1).get<float>(), f.at(2).get<float>(),
                                 f.at(3).get<float>()},
                                picture.at("image").get<int>()};
            if (def.image < 0 || def.image >= static_cast<int>(out_.images.size()))
                throw ManifestError("picture " + std::to_string(out_.pictures.size()) +
                                    " shows image " + std::to_string(def.image) +
                                    ", which does not exist");
            out_.pictures.push_back(def);
        }
        for (const auto& [name, def] : root.at("classes").items()) {
            // Set before readClip, which needs it for its messages and for noting who places an
            // instance.
            className_ = name;
            out_.classes[name] = readClip(def);
        }
        // Without this, an error in the sounds or in the check of placed classes would be blamed
        // on the class read last.
        className_.clear();
        for (const auto& [name, file] : root.at("sounds").items())
            out_.sounds[name] = file.get<std::string>();
        // Only now are all classes known; a class may place one that is read after it.
        for (const auto& [name, instanced] : instances_)
            if (!out_.classes.contains(instanced))
                throw ManifestError("class " + name + " places class " + instanced +
                                    ", which does not exist");
    }

    // Public because parseAssetManifest reads it after a throw, when it still names the class that
    // failed.
    std::string className_;  // the class being read, for messages

  private:
    // The entry under the scale's key holds page, x, y, width and height; "hit" holds offset,
    // width and height and is shared by all scales.
    void readImage(const json& image, const std::string& key) {
        const auto& at = image.at(key);
        const auto& hit = image.at("hit");
        AssetImageDef def{at.at(0).get<int>(),  at.at(1).get<int>(), at.at(2).get<int>(),
                          at.at(3).get<int>(),  at.at(4).get<int>(), hit.at(0).get<std::size_t>(),
                          hit.at(1).get<int>(), hit.at(2).get<int>()};
        std::string which = "image " + std::to_string(out_.images.size());
        if (def.page < 0 || def.page >= static_cast<int>(out_.pages.size()))
            throw ManifestError(which + " is on page " + std::to_string(def.page) +
                                ", which does not exist");
        // Zero is allowed here, unlike for the rectangle below, which must have an area.
        if (def.hitWidth < 0 || def.hitHeight < 0)
            throw ManifestError(which + " has a hit mask of negative size");
        // Safe to index only after the range check of def.page above.
        const auto& page = out_.pages[def.page];
        // The far edges may touch the page's: on a page 1024 wide, x 1000 with width 24 fits and
        // width 25 does not.
        if (def.x < 0 || def.y < 0 || def.width <= 0 || def.height <= 0 ||
            def.x + def.width > page.width || def.y + def.height > page.height)
            throw ManifestError(which + " lies outside its page " + page.file);
        out_.images.push_back(def);
    }

    // Reads a class as well as a clip nested in one: readNode calls back here for nested clips, so
    // the depth follows the JSON. className_ stays that of the outermost class throughout.
    AssetClipDef readClip(const json& j) {
        AssetClipDef clip;
        clip.kind = kindOf(j.at("kind").get<std::string>());
        clip.autoplay = j.value("autoplay", false);
        for (const auto& frame : j.at("frames")) {
            AssetFrameDef f;
            f.label = frame.value("label", std::string());
            f.stop = frame.value("stop", false);
            for (const auto& child : frame.at("children"))
                f.children.push_back(readNode(child));
            clip.frames.push_back(std::move(f));
        }
        // Every clip that gets through has a frame 1.
        if (clip.frames.empty())
            throw ManifestError("class " + className_ + " has a clip with no frames");
        return clip;
    }

    AssetNodeDef readNode(const json& j) {
        AssetNodeDef node;
        // A picture node has nothing but its index: it returns early with the default kind,
        // Picture, and a default placement.
        if (j.contains("picture")) {
            node.picture = j.at("picture").get<int>();
            if (node.picture < 0 || node.picture >= static_cast<int>(out_.pictures.size()))
                throw ManifestError("class " + className_ + " shows picture " +
                                    std::to_string(node.picture) + ", which does not exist");
            return node;
        }
        node.kind = kindOf(j.at("kind").get<std::string>());
        AssetPlacement& p = node.placement;
        p.name = j.at("name").get<std::string>();
        p.x = j.value("x", 0.0f);
        p.y = j.value("y", 0.0f);
        p.scaleX = j.value("scaleX", 1.0f);
        p.scaleY = j.value("scaleY", 1.0f);
        p.rotation = j.value("rotation", 0.0f);
        p.alpha = j.value("alpha", 1.0f);
        p.visible = j.value("visible", true);
        // hasBlur records that the key was there, so a blur of 0, 0 still differs from none.
        if (j.contains("blur")) {
            p.hasBlur = true;
            p.blurX = j.at("blur").at(0).get<float>();
            p.blurY = j.at("blur").at(1).get<float>();
        }
        switch (node.kind) {
            case AssetKind::Shape:
                node.graphics = readFills(j.at("fills"));
                break;
            case AssetKind::Instance:
                node.className = j.at("class").get<std::string>();
                node.instanceIsButton = j.value("button", false);
                // Only noted here, since the placed class may not have been read yet; read()
                // checks the pairs at its end.
                instances_.emplace_back(className_, node.className);
                break;
            // Art, Clip, Button and Container carry their frames in the same JSON object as their
            // placement, so j is read a second time as a clip.
            default:
                node.clip = std::make_shared<AssetClipDef>(readClip(j));
                break;
        }
        return node;
    }

    // Filled in place by appending, so its lists must start empty: pages, images or pictures
    // already there would shift what the manifest's indices mean.
    AssetManifest& out_;
    std::vector<std::pair<std::string, std::string>> instances_;  // holder, placed class
};

}  // namespace

// After a failure `out` keeps whatever was read up to that point, so use it only when this gives
// true. `error` is written only on failure.
bool parseAssetManifest(const std::string& text, int scale, AssetManifest& out,
                        std::string& error) {
    ManifestReader reader(out);
    try {
        reader.read(json::parse(text), scale);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        if (!reader.className_.empty()) error = "in class " + reader.className_ + ": " + error;
        return false;
    }
}

}  // namespace rt
