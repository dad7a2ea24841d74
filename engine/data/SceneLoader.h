#pragma once
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;
class Transform;
class World;

// Reads scene and template files into a world (see SceneBuilder for the format).
class SceneLoader {
public:
    // Builds the objects of a scene file, pending: the world commits them once the old
    // scene is gone. Throws SceneError and leaves nothing behind on any fault.
    static std::vector<GameObject*> buildScene(World& world, const std::filesystem::path& file);
    // Adds the objects of scene JSON (already parsed) to the running world and runs their
    // Awake/OnEnable. Throws SceneError and leaves nothing behind on any fault.
    static std::vector<GameObject*> addObjects(World& world, const nlohmann::json& scene, const std::string& name);
    // Creates an object tree from content/templates/<name>.json under `parent` and runs
    // its Awake/OnEnable at once. Logs the error and returns null on any fault.
    static GameObject* instantiate(World& world, std::string_view templateName, Transform* parent = nullptr);
    // As instantiate, but throws SceneError.
    static GameObject* instantiateOrThrow(World& world, std::string_view templateName, Transform* parent = nullptr);

    static std::filesystem::path templateDir();
    static void setTemplateDir(const std::filesystem::path& dir);
};

} // namespace eng
