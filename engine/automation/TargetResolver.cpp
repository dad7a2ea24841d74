/*
 * Resolves a parsed target to an object, a component or a JSON value. The kind of target picks the
 * route: a path look-up, a look-up by component type, a field read from the component found that
 * way, or a walk over the scene for a button whose onClick list holds the wanted call. Whatever
 * cannot be found comes back as a result carrying only the reason in `missing`. Nothing is cached
 * here, so each call searches the world again.
 */
#include "engine/automation/TargetResolver.h"

#include "engine/core/EventList.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

#include <functional>

namespace eng {
namespace {

ResolvedTarget notFound(std::string why) {
    ResolvedTarget r;
    r.missing = std::move(why);
    return r;
}

// `c` must not be null. The value is the object's path, as for a path target, so a result that
// names an object still has something to print or compare.
ResolvedTarget ofComponent(Component* c) {
    ResolvedTarget r;
    r.object = &c->gameObject();
    r.component = c;
    r.value = r.object->path();
    return r;
}

// Visits depth first, each parent before its children and siblings in order, so "first" means the
// topmost in the hierarchy. Inactive objects are visited too. A root marked for destroy is skipped
// with everything below it.
void forEachObject(const World& world, const std::function<void(GameObject&)>& visit) {
    std::function<void(Transform&)> walk = [&](Transform& t) {
        visit(t.gameObject());
        for (Transform* child : t.children()) walk(*child);
    };
    for (GameObject* root : world.roots())
        if (!root->isMarkedForDestroy()) walk(root->transform());
}

bool callMatches(const json& call, const std::string& typeName, const std::string& operation) {
    if (!call.is_object() || call.value("call", "") != operation) return false;
    std::string component = call.value("component", "");
    // Equal names match without the registry. Otherwise the type in the event must be the wanted
    // one or derive from it: a target naming a base finds a call on a derived type, but not the
    // reverse.
    if (component == typeName) return true;
    const TypeInfo* called = TypeRegistry::instance().find(component);
    const TypeInfo* wanted = TypeRegistry::instance().find(typeName);
    return called && wanted && called->isA(*wanted);
}

bool clickCalls(const Component& c, const std::string& typeName, const std::string& operation) {
    const TypeInfo* type = c.typeInfo();
    const FieldInfo* onClick = type ? type->findField("onClick") : nullptr;
    // A field that is merely called onClick does not count; it must be an event list, because the
    // loop below reads its JSON as a list of calls.
    if (!onClick || onClick->typeName != std::string(FieldCodec<EventList>::name)) return false;
    for (const json& call : onClick->write(c))
        if (callMatches(call, typeName, operation)) return true;
    return false;
}

// Element `index` of a list field; refs among the elements map onto the field's objects.
ResolvedTarget listElement(const ResolvedTarget& whole, const std::vector<GameObject*>& objects, int index,
                           const std::string& text) {
    const json& list = *whole.value;
    if (!list.is_array()) return notFound(text + ": the field is not a list");
    // Indices start at 0, so [3] on a list of 3 fails with "the list has 3 elements".
    if (index >= static_cast<int>(list.size()))
        return notFound(text + ": the list has " + std::to_string(list.size()) + " elements");
    ResolvedTarget r;
    r.value = list[static_cast<size_t>(index)];
    // Without objects the elements are plain values. A null ref is still a found element, but it
    // has no object.
    if (objects.empty() || r.value->is_null()) return r;
    // `objects` has no entries for null refs, so the list index must be reduced by the nulls
    // before it. For [a, null, b] and index 2, one non-null ref comes first, so objects[1], which
    // is b, is taken.
    size_t refsBefore = 0;
    for (int i = 0; i < index; ++i)
        if (!list[static_cast<size_t>(i)].is_null()) ++refsBefore;
    if (refsBefore < objects.size()) r.object = objects[refsBefore];
    return r;
}

ResolvedTarget resolveField(const World& world, const Target& target) {
    Component* c = world.findComponentByTypeName(target.typeName);
    if (!c) return notFound("no object carries a " + target.typeName);
    const FieldInfo* field = c->typeInfo() ? c->typeInfo()->findField(target.field) : nullptr;
    if (!field) return notFound(target.typeName + " has no field '" + target.field + "'");
    ResolvedTarget whole;
    whole.value = field->write(*c);
    std::vector<GameObject*> objects = field->objects(*c);
    if (target.index) return listElement(whole, objects, *target.index, target.text);
    // Without an index, a list of refs stands for its first object, while the value stays the
    // whole list.
    if (!objects.empty()) whole.object = objects.front();
    return whole;
}

} // namespace

Component* TargetResolver::findBoundButton(const World& world, const std::string& typeName,
                                           const std::string& operation) {
    Component* inactive = nullptr;
    Component* active = nullptr;
    forEachObject(world, [&](GameObject& o) {
        // The walk cannot be stopped from here, so once an active match is found the remaining
        // visits return at once.
        if (active) return;
        for (auto& c : o.components()) {
            if (!clickCalls(*c, typeName, operation)) continue;
            // An active match ends the search; an inactive one is kept only if it is the first, as
            // the fallback when no active object matches.
            if (o.activeInHierarchy()) active = c.get();
            else if (!inactive) inactive = c.get();
            return;
        }
    });
    return active ? active : inactive;
}

ResolvedTarget TargetResolver::resolve(const World& world, const Target& target) {
    switch (target.kind) {
    case Target::Kind::Path: {
        GameObject* o = world.findByPath(target.path);
        if (!o) return notFound("no object at @" + target.path);
        ResolvedTarget r;
        r.object = o;
        r.value = o->path();
        return r;
    }
    case Target::Kind::Type: {
        Component* c = world.findComponentByTypeName(target.typeName);
        return c ? ofComponent(c) : notFound("no object carries a " + target.typeName);
    }
    case Target::Kind::Field: return resolveField(world, target);
    case Target::Kind::Bound: {
        Component* c = findBoundButton(world, target.typeName, target.operation);
        return c ? ofComponent(c)
                 : notFound("no button's onClick calls " + target.typeName + "." + target.operation);
    }
    }
    return notFound("unknown target");
}

} // namespace eng
