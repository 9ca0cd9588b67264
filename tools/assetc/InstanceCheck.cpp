/*
 * Gathers which class uses which from every frame, however deep, then walks that graph depth first
 * to find loops. An edge is recorded only between classes that were read, so the walk can look up
 * any name it meets. Errors are appended to the caller's list and the walk goes on, so one run can
 * report several.
 */
#include "tools/assetc/InstanceCheck.h"

#include <algorithm>
#include <functional>
#include <map>

namespace assetc {
namespace {

void forEachInstance(const ClipContent& content, const std::function<void(const Node&)>& visit) {
    for (const auto& frame : content.frames)
        for (const auto& node : frame.children) {
            if (node.kind == Kind::Instance && !node.isPicture()) visit(node);
            if (node.content) forEachInstance(*node.content, visit);
        }
}

}  // namespace

void checkInstances(const std::vector<const ClassDef*>& classes,
                    const std::set<std::string>& allNames, AssetErrors& errors) {
    std::map<std::string, const ClassDef*> byName;
    for (const auto* c : classes)
        byName[c->name] = c;
    std::map<std::string, std::vector<std::string>> uses;
    for (const auto* c : classes)
        forEachInstance(c->content, [&](const Node& node) {
            if (byName.contains(node.className)) {
                uses[c->name].push_back(node.className);
            } else if (!allNames.contains(node.className)) {
                errors.push_back({node.where.file, node.where.line, node.where.element,
                                  "data-class names class \"" + node.className +
                                      "\", which no SVG in the assets folder defines"});
            }
        });
    std::map<std::string, int> state;  // 1 while being visited, 2 when done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        state[name] = 1;
        path.push_back(name);
        // The recursion may add entries to uses, but std::map keeps this reference valid
        // meanwhile.
        for (const auto& used : uses[name]) {
            // A used class that is still being visited closes a loop. With path X, A, B and B
            // using A, the search starts at A and the text reads A > B > A, leaving X out.
            if (state[used] == 1) {
                std::string loop;
                for (auto it = std::find(path.begin(), path.end(), used); it != path.end(); ++it)
                    loop += *it + " > ";
                errors.push_back({byName[used]->shownPath, 0, "",
                                  "class " + used + " holds itself: " + loop + used});
            } else if (state[used] == 0) {
                visit(used);
            }
        }
        path.pop_back();
        state[name] = 2;
    };
    for (const auto* c : classes)
        if (state[c->name] == 0) visit(c->name);
}

}  // namespace assetc
