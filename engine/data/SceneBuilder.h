#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Component;
class GameObject;
class Transform;
class World;

// Turns the JSON of a scene or template file into objects of a world. Objects are
// built pending (no lifecycle hooks run) and references between them are resolved once
// the file (or an included template) is complete. Every fault throws SceneError.
//
// Object:   {"name", "tag", "layer", "active", "position", "rotation", "scale",
//            "rect": {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "size", "stretch"},
//            "components": [{"type": "Name", "enabled": bool, <fields>...}],
//            "children": [objects]}
// Include:  {"template": "folder/Name", <object keys>, "overrides": {"Child/Path": {<object
//            keys but children>, "components": {"Type": {<fields>}}}}}
// Refs in a scene are paths from its roots ("Canvas/Panel"); refs in a template are
// paths from the template's root ("." is the root itself), or, with a leading "/",
// paths from the roots of the scene it is built into ("/Canvas/Keypad"), resolved once
// the whole scene exists (a template built at run time looks among the world's roots).
class SceneBuilder {
public:
    SceneBuilder(World& world, const std::filesystem::path& templateDir);

    std::vector<GameObject*> buildScene(const nlohmann::json& scene, const std::string& file);
    GameObject* buildTemplate(const std::string& name, Transform* parent);

private:
    struct Scope {
        std::string file;
        GameObject* base = nullptr;  // the template root; null for the scene's roots
        bool isTemplate = false;
    };
    struct Deferred {
        std::string path;
        GameObject* base;
        std::function<void(GameObject&)> assign;
        std::string file, objectPath, field;
    };
    class Reader;

    GameObject* buildObject(const nlohmann::json& j, Transform* parent, Scope& scope);
    GameObject* buildInclude(const nlohmann::json& j, Transform* parent, Scope& scope);
    GameObject* instantiateTemplate(const std::string& name, Transform* parent, const Scope& outer,
                                    const std::string& where);
    void applyProperties(GameObject& o, const nlohmann::json& j, const Scope& scope);
    void applyRect(GameObject& o, const nlohmann::json& rect, const Scope& scope);
    void addComponent(GameObject& o, const nlohmann::json& j, const Scope& scope);
    void setFields(Component& c, const nlohmann::json& fields, const Scope& scope, bool skipType);
    void applyOverrides(GameObject& root, const nlohmann::json& overrides, const Scope& scope);
    void resolveDeferred(std::vector<Deferred>& list);
    GameObject* lookup(const std::string& path, GameObject* base) const;
    const nlohmann::json& loadTemplate(const std::string& name, const std::string& file, const std::string& where);

    World& world_;
    std::filesystem::path templateDir_;
    std::vector<GameObject*> sceneRoots_;
    std::vector<Deferred> deferred_;
    std::vector<Deferred> sceneDeferred_;  // "/" paths written inside templates
    std::vector<std::string> templateStack_;
};

} // namespace eng
