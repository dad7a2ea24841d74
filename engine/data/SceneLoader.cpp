/*
 * Entry points that read JSON or name a template, run a SceneBuilder over it and hand back the
 * objects. Each build goes through buildPending, which cleans up the world on failure. buildScene
 * returns its roots uncommitted, so the caller still has to commit them, while addObjects and the
 * instantiate calls commit before returning. A fresh builder is made for each call.
 */
#include "engine/data/SceneLoader.h"

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/core/UserPaths.h"
#include "engine/core/World.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneError.h"
#include "engine/data/TemplateCache.h"

#include <fstream>
#include <iterator>
#include <set>

namespace eng {
namespace {

// An empty path means no override is set, so passing one to setTemplateDir restores the default
// folder.
std::filesystem::path& templateDirOverride() {
    static std::filesystem::path dir;
    return dir;
}

// Builds with the world in building mode, and throws nothing built away on failure.
// Any other failure while building (a component's setter, say) becomes a SceneError too.
template <class Fn>
auto buildPending(World& world, const std::string& file, Fn&& build) {
    world.setBuilding(true);
    try {
        auto result = build();
        world.setBuilding(false);
        return result;
    } catch (...) {
        // Building mode is left on both exits; a world stuck in it would affect whatever is
        // created next.
        world.setBuilding(false);
        world.discardPending();
        // Rethrows the current exception to sort it by type: a SceneError passes unchanged, and
        // other standard exceptions are wrapped with the file name.
        try {
            throw;
        } catch (const SceneError&) {
            throw;
        } catch (const std::exception& e) {
            throw SceneError(file, "", "", e.what());
        }
    }
}

} // namespace

std::filesystem::path SceneLoader::templateDir() {
    return templateDirOverride().empty() ? UserPaths::contentDir() / "templates" : templateDirOverride();
}

void SceneLoader::setTemplateDir(const std::filesystem::path& dir) { templateDirOverride() = dir; }

std::vector<GameObject*> SceneLoader::buildScene(World& world, const std::filesystem::path& file) {
    std::string name = file.string();
    std::string problem;
    // Parsing from memory is several times faster than from the stream.
    auto read = FileText::read(file, problem);
    if (!read) throw SceneError(name, "", "", "cannot open the scene file: " + problem);
    std::string text = std::move(*read);
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw SceneError(name, "", "", std::string("not valid JSON: ") + e.what());
    }
    // A cheap text search spares scenes without includes the walk over the JSON and the prefetch.
    if (text.find("\"template\"") != std::string::npos)
        TemplateCache::instance().prefetch(templateDir(), TemplateCache::includedNames(j));
    return buildPending(world, name, [&] { return SceneBuilder(world, templateDir()).buildScene(j, name); });
}

std::vector<GameObject*> SceneLoader::addObjects(World& world, const nlohmann::json& scene, const std::string& name) {
    auto roots = buildPending(world, name, [&] { return SceneBuilder(world, templateDir()).buildScene(scene, name); });
    // Outside buildPending, so an exception from the commit is neither wrapped nor followed by a
    // discard.
    world.commitBuilt(roots);
    return roots;
}

GameObject* SceneLoader::instantiateOrThrow(World& world, std::string_view templateName, Transform* parent) {
    GameObject* root =
        buildPending(world, "template " + std::string(templateName), [&] { return SceneBuilder(world, templateDir()).buildTemplate(std::string(templateName), parent); });
    world.commitBuilt({root});
    // The object may already be dead after the commit, and then the caller gets null rather than a
    // dead object.
    return root->alive() ? root : nullptr;
}

GameObject* SceneLoader::instantiate(World& world, std::string_view templateName, Transform* parent) {
    try {
        return instantiateOrThrow(world, templateName, parent);
    } catch (const SceneError& e) {
        // A caller may try again every frame; the same fault is said once.
        static std::set<std::string, std::less<>> reported;
        // The whole message is the key, so a different fault in the same template is still logged.
        std::string line = std::string("cannot create from template '") + std::string(templateName) + "': " + e.what();
        if (reported.insert(line).second) Log::error(line);
        return nullptr;
    }
}

} // namespace eng
