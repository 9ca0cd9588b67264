/*
 * Turns one class SVG into a tree of nodes plus a flat list of picture documents that the nodes
 * refer to by index. The kind of the root decides how it is read; for artwork, a walk in document
 * order gathers neighbouring plain elements into a run, and each named group ends the run and
 * becomes a node of its own. Named groups are read by the same methods again, so frames and
 * content nest to any depth. What lies around an element travels down in a scope passed by value
 * or const reference, while the pieces and resources belong to the whole class.
 */
#include "tools/assetc/ClassReader.h"

#include <cstring>
#include <map>
#include <set>

#include "tools/assetc/Fonts.h"
#include "tools/assetc/NumberList.h"
#include "tools/assetc/PieceDocument.h"
#include "tools/assetc/ShapeReader.h"
#include "tools/assetc/SourceFile.h"
#include "tools/assetc/Style.h"
#include "tools/assetc/Transform.h"

namespace assetc {
namespace {

// Elements that draw nothing themselves: definitions, metadata, editor state.
bool isNonGraphic(std::string_view tag) {
    static const std::set<std::string_view> kTags{"defs",
                                                  "title",
                                                  "desc",
                                                  "metadata",
                                                  "style",
                                                  "script",
                                                  "sodipodi:namedview",
                                                  "linearGradient",
                                                  "radialGradient",
                                                  "clipPath",
                                                  "mask",
                                                  "pattern",
                                                  "marker",
                                                  "symbol",
                                                  "filter"};
    return kTags.contains(tag);
}

// The non-graphic elements that artwork may still depend on, such as gradients, clip paths and
// style sheets. Text about the drawing, scripts and editor state are left out.
bool isResource(std::string_view tag) {
    return tag != "title" && tag != "desc" && tag != "metadata" && tag != "script" &&
           tag != "sodipodi:namedview" && isNonGraphic(tag);
}

// Where the content being read sits: the groups around it below its owner, and what the
// unnamed groups on the way add to the named children found inside them.
struct Scope {
    // From the outermost group inwards; each plain element takes a copy into its run, so that its
    // document can be built with the groups around it.
    std::vector<EnclosingGroup> enclosing;
    // Starts afresh at each named group or frame, and gathers the transforms of the unnamed groups
    // passed since then.
    rt::Matrix toOwner;
    double opacity = 1;
    bool hidden = false;
};

// Reads a single file once: the constructor gathers the resources, which flush needs for every
// picture, and read then fills def_ and gives it away. Problems end the reading through
// file_.fail, which does not return.
class ClassReader {
  public:
    ClassReader(const std::string& path, const std::string& shownPath) : file_(path, shownPath) {
        collectResources(file_.root(), false);
    }

    // Call it once per reader, since the finished definition is moved out of def_ at the end.
    ClassDef read(const std::string& name, const std::string& source) {
        def_.name = name;
        def_.source = source;
        def_.shownPath = file_.shownPath();
        pugi::xml_node root = file_.root();
        // An instance needs a placement inside an owner, which the root does not have.
        if (root.attribute("data-class")) file_.fail(root, "data-class belongs on a named group");
        Kind kind = kindOf(root);
        def_.content.kind = kind;
        def_.content.autoplay = flag(root, "data-autoplay");
        switch (kind) {
            case Kind::Clip:
                def_.content.frames = readFrames(root, {});
                break;
            case Kind::Shape: {
                Node shape;
                shape.kind = Kind::Shape;
                shape.fills = readShapeFills(file_, root);
                shape.where = file_.ref(root);
                def_.content.frames.push_back({.children = {std::move(shape)}});
                break;
            }
            case Kind::Container:
                // A container has one empty frame; the elements inside it are not read.
                def_.content.frames.emplace_back();
                break;
            default:
                def_.content.frames.push_back({.children = readContent(root, {})});
                break;
        }
        return std::move(def_);
    }

  private:
    // Lists only the outermost resource of each branch, in document order. A gradient inside
    // <defs> comes along with its <defs>, so listing it too would put it into each picture twice;
    // a gradient lying loose among the artwork is listed by itself.
    void collectResources(const pugi::xml_node& parent, bool insideDefs) {
        for (auto child : parent.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view tag = child.name();
            bool isDefs = tag == "defs";
            if (!insideDefs && (isDefs || isResource(tag))) resources_.push_back(child);
            collectResources(child, insideDefs || isDefs || isResource(tag));
        }
    }

    // A missing or empty data-kind means art. Kind::Instance is refused here because it is not a
    // kind an artist can write: readNamed sets it when a group has data-class.
    Kind kindOf(const pugi::xml_node& element) {
        std::string name = element.attribute("data-kind").value();
        Kind kind = name.empty() ? Kind::Art : kindFromName(name);
        if (kind == Kind::Instance)
            file_.fail(element, "data-kind \"" + name +
                                    "\" does not exist (art, clip, button, shape or container)");
        return kind;
    }

    // A missing attribute counts as false. Other spellings, such as "1", "True" or an empty value,
    // are errors rather than a silent false.
    bool flag(const pugi::xml_node& element, const char* attribute) {
        auto a = element.attribute(attribute);
        if (!a || std::strcmp(a.value(), "false") == 0) return false;
        if (std::strcmp(a.value(), "true") == 0) return true;
        file_.fail(element,
                   std::string(attribute) + "=\"" + a.value() + "\" must be \"true\" or \"false\"");
    }

    rt::Matrix transformOf(const pugi::xml_node& element) {
        auto transform = parseTransform(element.attribute("transform").value());
        if (!transform)
            file_.fail(element, std::string("transform \"") +
                                    element.attribute("transform").value() + "\" cannot be read");
        return *transform;
    }

    double opacity(const pugi::xml_node& element) {
        auto value = opacityOf(element);
        if (!value) file_.fail(element, "opacity is not a number");
        return *value;
    }

    // `around` holds the groups outside the clip, outermost first. They reach the frames' artwork
    // as enclosing groups only, and add nothing to the placement of named children.
    std::vector<Frame> readFrames(const pugi::xml_node& clip,
                                  const std::vector<EnclosingGroup>& around) {
        std::vector<Frame> frames;
        std::map<std::string, size_t> labelled;
        for (auto child : clip.children()) {
            if (child.type() != pugi::node_element || isNonGraphic(child.name())) continue;
            if (std::strcmp(child.name(), "g") != 0)
                file_.fail(child,
                           "a clip's frames are its direct <g> children; put this inside a frame");
            Frame frame;
            frame.label = child.attribute("data-frame").value();
            frame.stop = flag(child, "data-stop");
            if (!frame.label.empty()) {
                // Frames are numbered from 1 in messages, and this frame is not in the list yet,
                // hence the + 1: a third frame repeating the label of the first is told that it
                // "is already on frame 1".
                auto [it, fresh] = labelled.emplace(frame.label, frames.size() + 1);
                if (!fresh)
                    file_.fail(child, "frame label \"" + frame.label + "\" is already on frame " +
                                          std::to_string(it->second));
            }
            // A frame has no placement of its own, so its transform and opacity are handed to the
            // named children in it, while plain artwork gets the frame through `enclosing`. Hidden
            // starts as false even when the frame has display:none, unlike for the unnamed groups
            // in walk.
            Scope scope{around, transformOf(child), opacity(child), false};
            scope.enclosing.push_back({child, Enclosing::Frame});
            frame.children = readContent(child, scope);
            frames.push_back(std::move(frame));
        }
        if (frames.empty()) file_.fail(clip, "a clip has no frames: give it one <g> per frame");
        return frames;
    }

    std::vector<Node> readContent(const pugi::xml_node& owner, const Scope& scope) {
        std::vector<Node> children;
        std::vector<RunElement> run;
        walk(owner, scope, children, run);
        // The walk ends a run only at a named group, so artwork after the last one is still
        // waiting here.
        flush(run, children);
        return children;
    }

    // Adds to `children` and `run` in drawing order. Both are shared with the calls for inner
    // groups, so a run can cross the border of an unnamed group: a path, then a group holding a
    // path, a named group and a path, then one more path give three children, which are a picture
    // of two paths, the named child and another picture of two paths.
    void walk(const pugi::xml_node& parent, const Scope& scope, std::vector<Node>& children,
              std::vector<RunElement>& run) {
        for (auto child : parent.children()) {
            if (child.type() != pugi::node_element || isNonGraphic(child.name())) continue;
            // readFrames takes the real frames itself and never passes them to this loop as
            // children, so one of these attributes found here is misplaced.
            if (child.attribute("data-frame") || child.attribute("data-stop"))
                file_.fail(child,
                           "data-frame and data-stop belong on frames, the direct <g> "
                           "children of a data-kind=\"clip\" group or root");
            if (file_.isNamedGroup(child)) {
                // The artwork so far lies beneath the named child, so it must become a node first
                // to keep the order from back to front.
                flush(run, children);
                children.push_back(readNamed(child, scope));
            } else if (std::strcmp(child.name(), "g") == 0 && holdsNamedGroup(child)) {
                Scope inner = scope;
                inner.enclosing.push_back({child, Enclosing::Wrapper});
                // The outer transform stands on the left, as in placementOf; the order matters
                // because matrix products do not commute.
                inner.toOwner = scope.toOwner * transformOf(child);
                inner.opacity *= opacity(child);
                inner.hidden = scope.hidden || isDisplayNone(child);
                walk(child, inner, children, run);
            } else {
                checkPlainArtwork(child);
                // The groups are stored with each element because one run can hold elements from
                // different depths.
                run.push_back({scope.enclosing, child});
            }
        }
    }

    bool holdsNamedGroup(const pugi::xml_node& group) {
        return group.find_node([this](const pugi::xml_node& n) { return file_.isNamedGroup(n); });
    }

    // Checks the element and its graphic descendants, so that a problem is reported on the element
    // that has it and not on the whole run.
    void checkPlainArtwork(const pugi::xml_node& element) {
        std::string_view tag = element.name();
        if (tag == "image" || tag == "foreignObject")
            file_.fail(element, "pictures and foreign content cannot be in a class file; draw it");
        auto filter = styleProperty(element, "filter");
        if (filter && *filter != "none")
            file_.fail(element,
                       "SVG filters are not allowed in class files; use data-blur on a "
                       "named group instead");
        // Only the first family in the list counts; an installed fallback after it does not make
        // up for a missing first choice.
        if (auto fonts = styleProperty(element, "font-family")) {
            std::string family = firstFontFamily(*fonts);
            if (!family.empty() && !isFontInstalled(family))
                file_.fail(element, "font \"" + family +
                                        "\" is not installed; use Comic Neue or Quicksand, or "
                                        "convert the text to paths");
        }
        for (const char* link : {"href", "xlink:href"}) {
            auto a = element.attribute(link);
            // Links must begin with '#', that is, stay inside the document. An empty link is
            // refused as well.
            if (a && a.value()[0] != '#')
                file_.fail(element, std::string("refers to an outside file (") + a.value() + ")");
        }
        for (auto child : element.children())
            if (child.type() == pugi::node_element && !isNonGraphic(child.name()))
                checkPlainArtwork(child);
    }

    // Turns the waiting run into one picture and empties it. An empty run adds nothing, so two
    // named groups in a row get no picture between them. Messages about the picture point to the
    // first element of its run.
    void flush(std::vector<RunElement>& run, std::vector<Node>& children) {
        if (run.empty()) return;
        Node picture;
        // Taken before the push, so it is the index of the piece added below. Pieces are numbered
        // through the whole class, nested content included.
        picture.picture = static_cast<int>(def_.pieces.size());
        picture.where = file_.ref(run.front().element);
        def_.pieces.push_back({pieceDocument(file_.root(), resources_, run), picture.where});
        children.push_back(std::move(picture));
        run.clear();
    }

    Placement placementOf(const pugi::xml_node& group, const Scope& scope) {
        Placement p;
        p.name = file_.label(group);
        if (!decompose(scope.toOwner * transformOf(group), p))
            file_.fail(group,
                       "transform skews or squashes to nothing; a named child can only "
                       "move, scale, flip and rotate");
        // Opacities multiply along the way: a group of 0.4 inside an unnamed group of 0.5 gets an
        // alpha of 0.2.
        p.alpha = scope.opacity * opacity(group);
        p.visible = !(scope.hidden || isDisplayNone(group));
        if (auto blur = group.attribute("data-blur")) {
            auto values = parseNumberList(blur.value());
            // With at most two values, the first and the last are all there are. "3" has the same
            // first and last value and blurs by 3 both ways; "3 1" gives 3 across and 1 down.
            if (!values || values->empty() || values->size() > 2 || (*values)[0] < 0 ||
                values->back() < 0)
                file_.fail(group, std::string("data-blur=\"") + blur.value() +
                                      "\" must be \"x y\" (or one amount for both), not negative");
            p.hasBlur = true;
            p.blurX = (*values)[0];
            p.blurY = values->back();
        }
        return p;
    }

    Node readNamed(const pugi::xml_node& group, const Scope& scope) {
        Node node;
        node.where = file_.ref(group);
        node.placement = placementOf(group, scope);
        Kind kind = kindOf(group);
        // With data-class the content comes from the other class, so the reading stops here and
        // whatever is drawn inside the group is ignored. Only art, which is also the default, and
        // button can be combined with it.
        if (std::string className = group.attribute("data-class").value(); !className.empty()) {
            if (kind != Kind::Art && kind != Kind::Button)
                file_.fail(group, std::string("data-class cannot be combined with data-kind \"") +
                                      kindName(kind) + "\"");
            node.kind = Kind::Instance;
            node.className = className;
            node.instanceIsButton = kind == Kind::Button;
            return node;
        }
        node.kind = kind;
        if (kind == Kind::Shape) {
            node.fills = readShapeFills(file_, group);
            return node;
        }
        // The content is drawn in the group's own space, keeping the styles it inherits.
        Scope own;
        // Groups outside become ancestors, whatever role they had for the owner. The new scope
        // takes over neither their transform nor their opacity, since the placement already holds
        // both and they would count twice.
        for (const auto& link : scope.enclosing)
            own.enclosing.push_back({link.group, Enclosing::Ancestor});
        // Must come last, because the list runs from the outermost group inwards.
        own.enclosing.push_back({group, Enclosing::Owner});
        node.content = std::make_shared<ClipContent>();
        node.content->kind = kind;
        node.content->autoplay = flag(group, "data-autoplay");
        if (kind == Kind::Clip) {
            node.content->frames = readFrames(group, own.enclosing);
        } else if (kind == Kind::Container) {
            node.content->frames.emplace_back();
        } else {
            node.content->frames.push_back({.children = readContent(group, own)});
        }
        return node;
    }

    SourceFile file_;
    std::vector<pugi::xml_node> resources_;
    ClassDef def_;
};

}  // namespace

ClassDef readClass(const std::string& path, const std::string& shownPath, const std::string& name,
                   const std::string& source) {
    return ClassReader(path, shownPath).read(name, source);
}

}  // namespace assetc
