/*
 * Turns parsed scene or template JSON into objects of a World in one recursive walk. buildObject
 * makes an object, applies its values and descends into its children; an entry with a "template"
 * key goes through buildInclude and instantiateTemplate, which re-enter buildObject with the
 * template's own Scope. References met on the way are not looked up but queued through Reader, and
 * resolveDeferred assigns them once the tree they point into stands. The queues, sceneRoots_ and
 * templateStack_ carry state through the walk and are not reset at the start of a build, so use
 * one builder per build.
 */
#include "engine/data/SceneBuilder.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/data/SceneError.h"
#include "engine/data/TemplateCache.h"

#include <algorithm>
#include <set>

namespace eng {
namespace {

using nlohmann::json;

// "template" is absent because buildObject hands such entries to buildInclude before it checks
// against this set.
const std::set<std::string> kObjectKeys = {"name", "tag", "layer", "active", "position", "rotation",
                                           "scale", "rect", "components", "children"};
const std::set<std::string> kIncludeKeys = {"template", "name", "tag", "layer", "active", "position", "rotation",
                                            "scale", "rect", "components", "children", "overrides"};
// Overrides change objects that already exist, so "children" is refused. "components" here is an
// object keyed by type name, not the list an ordinary entry uses.
const std::set<std::string> kOverrideKeys = {"name", "tag", "layer", "active", "position",
                                             "rotation", "scale", "rect", "components"};
const std::set<std::string> kRectKeys = {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "size", "stretch"};

int layerNumber(const json& j) {
    static const std::vector<std::pair<std::string, int>> names = {
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}};
    if (j.is_number_integer()) {
        int n = j.get<int>();
        if (n < 0 || n > 31) throw FieldError("a layer is 0 to 31");
        return n;
    }
    if (j.is_string())
        for (auto& [name, n] : names)
            if (name == j.get<std::string>()) return n;
    throw FieldError("a layer is a number 0 to 31 or one of Default, TransparentFX, Ignore Raycast, Water, UI");
}

// A single number scales all three axes, so 2 gives (2, 2, 2). With two numbers z stays 1, so [2,
// 3] gives (2, 3, 1) and depth is not flattened.
Vec3 readScale(const json& j) {
    if (j.is_number()) {
        float s = j.get<float>();
        return {s, s, s};
    }
    if (j.is_array() && j.size() == 2) return {codec_detail::number(j[0]), codec_detail::number(j[1]), 1};
    if (j.is_array() && j.size() == 3)
        return {codec_detail::number(j[0]), codec_detail::number(j[1]), codec_detail::number(j[2])};
    // No return follows, so this function relies on wrongType to throw.
    codec_detail::wrongType("scale number, [x, y] or [x, y, z]", j);
}

// Composes the path from the parent, so an error can name an object before it has been created.
// Callers pass "?" when the name itself is not usable yet.
std::string childPath(Transform* parent, const std::string& name) {
    return parent ? parent->gameObject().path() + "/" + name : name;
}

// The "name" of an object entry, checked before anything reads it.
std::string objectName(const json& j, Transform* parent, const std::string& file) {
    if (!j.contains("name")) return "Object";
    if (!j["name"].is_string()) throw SceneError(file, childPath(parent, "?"), "name", "expected a string");
    return j["name"].get<std::string>();
}

// Throws on the first key outside the allowed set, so a misspelt key stops the build instead of
// being silently ignored.
void checkKeys(const json& j, const std::set<std::string>& allowed, const std::string& file, const std::string& where) {
    for (auto& [key, value] : j.items())
        if (!allowed.count(key)) throw SceneError(file, where, key, "unknown key");
}

} // namespace

// Hands references to the builder, with the place they were written for error messages.
class SceneBuilder::Reader : public FieldReader {
public:
    Reader(SceneBuilder& builder, const Scope& scope, std::string objectPath, std::string field)
        : builder_(builder), scope_(scope), objectPath_(std::move(objectPath)), field_(std::move(field)) {}

    // Queues the request instead of searching, since the target may come later in the file. In a
    // template, "/Canvas/Keypad" goes to sceneDeferred_ with no base, while "Panel/Icon" goes to
    // deferred_ with the template root as base. In a scene both forms go to deferred_, and lookup
    // strips the slash.
    void resolveObject(const std::string& path, std::function<void(GameObject&)> assign) override {
        const bool fromSceneRoots = scope_.isTemplate && !path.empty() && path.front() == '/';
        auto& list = fromSceneRoots ? builder_.sceneDeferred_ : builder_.deferred_;
        GameObject* base = fromSceneRoots ? nullptr : scope_.base;
        // The file name and place are copied because a template's Scope is gone by the time
        // sceneDeferred_ is resolved.
        list.push_back({path, base, std::move(assign), scope_.file, objectPath_, field_});
    }

private:
    SceneBuilder& builder_;
    // Held by reference, so a Reader must not outlive the Scope it was made with.
    const Scope& scope_;
    std::string objectPath_, field_;
};

SceneBuilder::SceneBuilder(World& world, const std::filesystem::path& templateDir)
    : world_(world), templateDir_(templateDir) {}

std::vector<GameObject*> SceneBuilder::buildScene(const json& scene, const std::string& file) {
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        throw SceneError(file, "", "objects", "a scene is {\"objects\": [...]}");
    checkKeys(scene, {"objects"}, file, "");
    // The null base makes lookup search sceneRoots_ rather than below one object.
    Scope scope{file, nullptr, false};
    for (auto& entry : scene["objects"]) sceneRoots_.push_back(buildObject(entry, nullptr, scope));
    // Both lists search sceneRoots_, so neither may be resolved until the loop above has added the
    // last root.
    resolveDeferred(deferred_);
    resolveDeferred(sceneDeferred_);
    return sceneRoots_;
}

GameObject* SceneBuilder::buildTemplate(const std::string& name, Transform* parent) {
    // This scope only supplies a name for errors raised before the template's own file is reached.
    Scope outer{"template " + name, nullptr, false};
    GameObject* root = instantiateTemplate(name, parent, outer, "");
    // Only "/" references can be left here, as instantiateTemplate has resolved the others. No
    // scene was built by this builder, so the world's current roots stand in for sceneRoots_.
    if (!sceneDeferred_.empty()) {
        sceneRoots_ = world_.roots();
        resolveDeferred(sceneDeferred_);
    }
    return root;
}

// Creates the object before anything below it, so children have a parent to attach to and errors
// can use its real path.
GameObject* SceneBuilder::buildObject(const json& j, Transform* parent, Scope& scope) {
    if (!j.is_object()) throw SceneError(scope.file, childPath(parent, "?"), "", "an object is a JSON object");
    if (j.contains("template")) return buildInclude(j, parent, scope);
    std::string name = objectName(j, parent, scope.file);
    checkKeys(j, kObjectKeys, scope.file, childPath(parent, name));
    // A child of a rect transform gets one too, even without a "rect" key of its own.
    bool rect = j.contains("rect") || (parent && dynamic_cast<RectTransform*>(parent));
    GameObject* o = world_.createObject(name, parent, rect);
    // The first object built in a template becomes the base for its references. This must precede
    // the component reads, because Reader copies scope.base into each queued entry.
    if (scope.isTemplate && !scope.base) scope.base = o;
    applyProperties(*o, j, scope);
    if (j.contains("components")) {
        if (!j["components"].is_array()) throw SceneError(scope.file, o->path(), "components", "expected a list");
        for (auto& c : j["components"]) addComponent(*o, c, scope);
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) throw SceneError(scope.file, o->path(), "children", "expected a list");
        for (auto& child : j["children"]) buildObject(child, &o->transform(), scope);
    }
    return o;
}

// Builds the template first, then lays the entry's own values over the result. References written
// in the entry use the includer's scope, so they are paths in the including file, not in the
// template.
GameObject* SceneBuilder::buildInclude(const json& j, Transform* parent, Scope& scope) {
    std::string where = childPath(parent, j.contains("name") ? objectName(j, parent, scope.file) : "?");
    checkKeys(j, kIncludeKeys, scope.file, where);
    if (!j["template"].is_string()) throw SceneError(scope.file, where, "template", "expected a template name");
    GameObject* root = instantiateTemplate(j["template"].get<std::string>(), parent, scope, where);
    // Covers a template whose own root is an include: the included object then serves as the base
    // of the outer template as well.
    if (scope.isTemplate && !scope.base) scope.base = root;
    if (j.contains("name") && !j["name"].is_string()) throw SceneError(scope.file, where, "name", "expected a string");
    // Without a "name" key the object keeps the name the template gave it.
    if (j.contains("name")) root->setName(j["name"].get<std::string>());
    applyProperties(*root, j, scope);
    if (j.contains("components")) {
        if (!j["components"].is_array()) throw SceneError(scope.file, root->path(), "components", "expected a list");
        // These are attached in addition to the template's components; changing the fields of an
        // existing one takes "overrides".
        for (auto& c : j["components"]) addComponent(*root, c, scope);
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) throw SceneError(scope.file, root->path(), "children", "expected a list");
        for (auto& child : j["children"]) buildObject(child, &root->transform(), scope);
    }
    // Runs last, so an override for "." wins over the same property set directly on the entry.
    if (j.contains("overrides")) applyOverrides(*root, j["overrides"], scope);
    return root;
}

// Builds one template as a closed unit: its relative references are queued, resolved and cleared
// before control returns to the includer.
GameObject* SceneBuilder::instantiateTemplate(const std::string& name, Transform* parent, const Scope& outer,
                                              const std::string& where) {
    // The stack holds the templates now being built, so A including B including A is caught. Using
    // one template twice side by side is fine, because its name is popped in between.
    if (std::find(templateStack_.begin(), templateStack_.end(), name) != templateStack_.end())
        throw SceneError(outer.file, where, "template", "template '" + name + "' includes itself");
    // This reference stays in use while nested templates are loaded, so the cache must keep its
    // entries in place as it grows.
    const json& body = loadTemplate(name, outer.file, where);
    templateStack_.push_back(name);
    // The template's own references resolve inside it, before the includer's overrides
    // can replace the values that hold them.
    std::vector<Deferred> outerDeferred;
    // Sets the includer's queue aside. Otherwise the resolve below would also take the includer's
    // references, whose targets may not be built yet.
    outerDeferred.swap(deferred_);
    Scope inner{(templateDir_ / (name + ".json")).string(), nullptr, true};
    GameObject* root = buildObject(body, parent, inner);
    resolveDeferred(deferred_);
    // deferred_ was just emptied by the resolve, so the swap puts the includer's entries back
    // unchanged.
    deferred_.swap(outerDeferred);
    templateStack_.pop_back();
    return root;
}

const json& SceneBuilder::loadTemplate(const std::string& name, const std::string& file, const std::string& where) {
    try {
        return TemplateCache::instance().get(templateDir_, name);
    } catch (const SceneError& e) {
        // Rethrown at the place of the include, with the original text as the message, so the
        // error shows both who asked and what failed.
        throw SceneError(file, where, "template", e.what());
    }
}

// Touches only the keys present, which lets the same code serve new objects, includes and
// overrides. The local field follows the key being read, so the catch blocks can name it.
void SceneBuilder::applyProperties(GameObject& o, const json& j, const Scope& scope) {
    std::string field;
    try {
        if (j.contains("tag")) {
            field = "tag";
            if (!j["tag"].is_string()) codec_detail::wrongType("string", j["tag"]);
            o.setTag(j["tag"].get<std::string>());
        }
        if (j.contains("layer")) {
            field = "layer";
            o.setLayer(layerNumber(j["layer"]));
        }
        if (j.contains("active")) {
            field = "active";
            if (!j["active"].is_boolean()) codec_detail::wrongType("bool", j["active"]);
            o.setActive(j["active"].get<bool>());
        }
    } catch (const FieldError& e) {
        throw SceneError(scope.file, o.path(), field, e.what());
    }
    // Skips building the path and the Reader when no transform key is given.
    if (!j.contains("rect") && !j.contains("position") && !j.contains("rotation") && !j.contains("scale")) return;
    field.clear();
    try {
        Reader reader(*this, scope, o.path(), "");
        // Faults in the rect are thrown as SceneError with their own field names, so the catch
        // below leaves them alone.
        if (j.contains("rect")) applyRect(o, j["rect"], scope);
        if (j.contains("position")) {
            field = "position";
            Vec3 p;
            FieldCodec<Vec3>::read(j["position"], p, reader);
            o.transform().setLocalPosition(p);
        }
        if (j.contains("rotation")) {
            field = "rotation";
            Quaternion q;
            FieldCodec<Quaternion>::read(j["rotation"], q, reader);
            o.transform().setLocalRotation(q);
        }
        if (j.contains("scale")) {
            field = "scale";
            o.transform().setLocalScale(readScale(j["scale"]));
        }
    } catch (const FieldError& e) {
        throw SceneError(scope.file, o.path(), field, e.what());
    }
}

void SceneBuilder::applyRect(GameObject& o, const json& r, const Scope& scope) {
    auto* rt = dynamic_cast<RectTransform*>(&o.transform());
    // Can happen when an include or override adds "rect" to an object that was built with a plain
    // transform, since the kind is fixed at creation.
    if (!rt) throw SceneError(scope.file, o.path(), "rect", "this object has no rect transform");
    if (!r.is_object()) throw SceneError(scope.file, o.path(), "rect", "expected an object");
    checkKeys(r, kRectKeys, scope.file, o.path());
    Reader reader(*this, scope, o.path(), "rect");
    // Reads straight into the transform's member; a missing key leaves the present value.
    auto vec = [&](const char* key, Vec2& out) {
        if (!r.contains(key)) return;
        try {
            FieldCodec<Vec2>::read(r[key], out, reader);
        } catch (const FieldError& e) {
            throw SceneError(scope.file, o.path(), std::string("rect.") + key, e.what());
        }
    };
    // Checked first because json::value would throw its own type error, without the object's path,
    // on a non-bool.
    if (r.contains("stretch") && !r["stretch"].is_boolean())
        throw SceneError(scope.file, o.path(), "rect.stretch", "expected bool, got " + codec_detail::describe(r["stretch"]));
    // Comes before the explicit values so that they win: with "stretch" true and a "size", the
    // size given is what remains.
    if (r.value("stretch", false)) rt->stretchToParent();
    vec("anchorMin", rt->anchorMin);
    vec("anchorMax", rt->anchorMax);
    vec("pivot", rt->pivot);
    vec("anchoredPosition", rt->anchoredPosition);
    vec("size", rt->sizeDelta);
}

void SceneBuilder::addComponent(GameObject& o, const json& j, const Scope& scope) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        throw SceneError(scope.file, o.path(), "components", "a component is {\"type\": name, fields...}");
    std::string typeName = j["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::instance().find(typeName);
    if (!type) throw SceneError(scope.file, o.path(), "type", "unknown component type '" + typeName + "'");
    // Transform types are refused because createObject already gives each object its transform.
    const TypeInfo* transform = TypeRegistry::instance().find("Transform");
    if (!type->creatable() || (transform && type->isA(*transform)))
        throw SceneError(scope.file, o.path(), "type", "'" + typeName + "' cannot be added in a scene");
    // Attached before its fields are read, because setFields asks the component for its object's
    // path.
    Component* c = o.attach(type->create());
    setFields(*c, j, scope, true);
}

// Errors name the field as type and key joined by a dot. skipType is true for list entries, where
// "type" sits among the fields; in overrides the type is the outer key, so a "type" there is
// looked up as a field.
void SceneBuilder::setFields(Component& c, const json& fields, const Scope& scope, bool skipType) {
    const TypeInfo* type = c.typeInfo();
    const std::string path = c.gameObject().path();
    if (!fields.is_object()) throw SceneError(scope.file, path, type->name(), "expected an object of fields");
    for (auto& [key, value] : fields.items()) {
        if (skipType && key == "type") continue;
        std::string qualified = type->name() + "." + key;
        const FieldInfo* field = type->findField(key);
        if (!field) throw SceneError(scope.file, path, qualified, "unknown field");
        try {
            Reader reader(*this, scope, path, qualified);
            field->read(c, value, reader);
        } catch (const FieldError& e) {
            throw SceneError(scope.file, path, qualified, e.what());
        }
    }
}

void SceneBuilder::applyOverrides(GameObject& root, const json& overrides, const Scope& scope) {
    if (!overrides.is_object()) throw SceneError(scope.file, root.path(), "overrides", "expected {path: changes}");
    for (auto& [path, change] : overrides.items()) {
        // Paths are relative to the included root, and both "" and "." mean the root itself.
        GameObject* target = lookup(path, &root);
        if (!target) throw SceneError(scope.file, root.path(), "overrides", "the template has no object '" + path + "'");
        if (!change.is_object()) throw SceneError(scope.file, target->path(), "overrides", "expected an object");
        checkKeys(change, kOverrideKeys, scope.file, target->path());
        if (change.contains("name")) {
            if (!change["name"].is_string()) throw SceneError(scope.file, target->path(), "name", "expected a string");
            // Renamed first, so later errors for this object show its new name.
            target->setName(change["name"].get<std::string>());
        }
        applyProperties(*target, change, scope);
        if (!change.contains("components")) continue;
        const json& components = change["components"];
        if (!components.is_object())
            throw SceneError(scope.file, target->path(), "components", "expected {type: {fields}}");
        for (auto& [typeName, fields] : components.items()) {
            Component* c = target->componentByTypeName(typeName);
            if (!c) throw SceneError(scope.file, target->path(), typeName, "the object has no such component");
            setFields(*c, fields, scope, false);
        }
    }
}

// With a base, the path is searched below that object; without one, its first segment picks a
// scene root and the rest is searched below it. "/Canvas/Panel/Icon" becomes root "Canvas" and
// "Panel/Icon".
GameObject* SceneBuilder::lookup(const std::string& path, GameObject* base) const {
    std::string p = path;
    if (p.rfind("./", 0) == 0) p = p.substr(2);
    if (base) {
        if (p.empty() || p == ".") return base;
        Transform* t = base->transform().find(p);
        return t ? &t->gameObject() : nullptr;
    }
    if (!p.empty() && p.front() == '/') p = p.substr(1);
    size_t slash = p.find('/');
    std::string rootName = p.substr(0, slash);
    // Roots may share a name. A bare name takes the first match, while a longer path moves on to
    // the next root of that name if the rest is not found.
    for (GameObject* r : sceneRoots_) {
        if (r->name() != rootName) continue;
        if (slash == std::string::npos) return r;
        if (Transform* t = r->transform().find(p.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

void SceneBuilder::resolveDeferred(std::vector<Deferred>& list) {
    // Resolving may queue more (an event-list argument), so walk by index.
    for (size_t i = 0; i < list.size(); ++i) {
        // A copy, since assign may append to this list and move its storage.
        Deferred d = list[i];
        GameObject* target = lookup(d.path, d.base);
        if (!target) throw SceneError(d.file, d.objectPath, d.field, "no object at path '" + d.path + "'");
        try {
            d.assign(*target);
        } catch (const FieldError& e) {
            // Reports where the reference was written, not the object it points to.
            throw SceneError(d.file, d.objectPath, d.field, e.what());
        }
    }
    list.clear();
}

} // namespace eng
