/*
 * Reads, checks, runs and writes lists of calls that are stored as data: a target object, a
 * component name, an operation name and an argument. Reading checks an entry's shape, names and
 * argument at once, and leaves object paths to the reader, whose callbacks fill in the refs later.
 * Running goes from invoke() through call(), which finds the operation and the component again by
 * name. Both paths share resolveOperation(), so an entry accepted on reading is matched to an
 * overload by the same rules when it runs.
 */
#include "engine/core/EventList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// Operations on the object itself take a Component like the others and reach the object through
// it, so call() can hand them the transform. The std::get in SetActive relies on the lookup having
// matched the argument kind first.
const std::vector<OperationInfo>& objectOperations() {
    // Built once, on first use, and kept for the whole run, because findObjectOperation() hands
    // out pointers into it.
    static const std::vector<OperationInfo> ops = {
        {"SetActive", ArgKind::Bool,
         [](Component& c, const Argument& a) { c.gameObject().setActive(std::get<bool>(a)); }},
        {"Show", ArgKind::None, [](Component& c, const Argument&) { c.gameObject().setActive(true); }},
        {"Hide", ArgKind::None, [](Component& c, const Argument&) { c.gameObject().setActive(false); }},
        {"Destroy", ArgKind::None, [](Component& c, const Argument&) { c.world().destroy(&c.gameObject()); }},
    };
    return ops;
}

// The operation a call names, choosing the overload by the argument given: an integer
// also fits a float operation.
const OperationInfo* resolveOperation(const std::string& component, const std::string& name, Argument& argument) {
    // "GameObject" is handled here and is not looked up in the type registry.
    auto find = [&](ArgKind kind) -> const OperationInfo* {
        if (component == "GameObject") return EventList::findObjectOperation(name, kind);
        const TypeInfo* type = TypeRegistry::instance().find(component);
        return type ? type->findOperation(name, kind) : nullptr;
    };
    // An exact match wins: with both an Int and a Float overload, the argument 3 picks the Int one
    // and stays an int.
    if (const OperationInfo* op = find(argKindOf(argument))) return op;
    if (argKindOf(argument) == ArgKind::Int)
        if (const OperationInfo* op = find(ArgKind::Float)) {
            // The value itself must change type, since the operation will ask the variant for a
            // float: int 3 becomes 3.0f. This happens only once a Float overload is found, so a
            // failed lookup leaves the argument as it was.
            argument = static_cast<float>(std::get<int>(argument));
            return op;
        }
    return nullptr;
}

// Reads plain values only: an int argument has no references to resolve.
class NoReferences : public FieldReader {
public:
    void resolveObject(const std::string&, std::function<void(GameObject&)>) override {}
};

// An object argument is resolved later, once every object of the file exists.
Argument readArgument(const json& j) {
    // A call without an argument gets here as null and ends up as kind None.
    if (j.is_null()) return {};
    if (j.is_boolean()) return j.get<bool>();
    // Whole numbers are tested before floats and keep their own kind: 2 gives an Int and 2.0 a
    // Float, which then decides the overload.
    if (j.is_number_integer()) {
        int n = 0;
        NoReferences none;
        // Going through the int codec brings its range check, so 3000000000 is refused with an
        // error instead of wrapping.
        FieldCodec<int>::read(j, n, none);
        return n;
    }
    if (j.is_number_float()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    // The empty ref only fixes the kind as Object, which is enough to choose an overload. The
    // caller reads the path and fills the ref in.
    if (j.is_object() && j.size() == 1 && j.contains("object") && j["object"].is_string()) return Ref<GameObject>();
    throw FieldError("an argument is null, a bool, a number, a string or {\"object\": path}; got " +
                     codec_detail::describe(j));
}

} // namespace

// Nothing is checked here; a wrong component or operation name shows up only when the call runs.
void EventList::add(GameObject* target, std::string component, std::string operation, Argument argument) {
    calls_.push_back({target, std::move(component), std::move(operation), std::move(argument)});
}

// Matches both name and kind exactly; the step from int to float belongs to resolveOperation().
const OperationInfo* EventList::findObjectOperation(const std::string& name, ArgKind argument) {
    for (auto& op : objectOperations())
        if (op.name == name && op.argument == argument) return &op;
    return nullptr;
}

bool EventList::call(GameObject& target, const std::string& component, const std::string& operation,
                     const Argument& argument) {
    // resolveOperation() may turn an int into a float, so it works on a copy of the caller's
    // argument.
    Argument arg = argument;
    const OperationInfo* op = resolveOperation(component, operation, arg);
    if (!op) {
        Log::error("no operation " + component + "." + operation + "(" + argKindName(argKindOf(argument)) + ")");
        return false;
    }
    // Any component of the object would do for an object-level operation; the transform is used
    // because every object is built with one.
    Component* c = component == "GameObject" ? &target.transform() : target.componentByTypeName(component);
    if (!c) {
        Log::error("'" + target.path() + "' has no " + component + " for the call of " + operation);
        return false;
    }
    // Passes the converted copy, whose type is the one the operation was looked up by.
    op->call(*c, arg);
    return true;
}

void EventList::invoke() const {
    // A call may change this list (or destroy its owner), so work on a copy.
    std::vector<EventCall> calls = calls_;
    for (auto& c : calls) {
        // Looked up just before its own call, because an earlier call in the list may have
        // destroyed this target.
        GameObject* target = c.target.get();
        if (!target) continue;
        // The result is dropped on purpose: a call that fails has logged its reason, and the
        // remaining ones still run.
        call(*target, c.component, c.operation, c.argument);
    }
}

void FieldCodec<EventList>::read(const json& j, EventList& out, FieldReader& reader) {
    if (!j.is_array()) codec_detail::wrongType("list of calls", j);
    out.clear();
    // Sized once before the loop, because the callbacks below keep references to the elements.
    // Adding or removing entries before the reader has run them would leave those references
    // dangling.
    out.calls().resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const json& e = j[i];
        std::string where = "call " + std::to_string(i) + ": ";
        if (!e.is_object()) throw FieldError(where + "expected {target, component, call, arg}");
        // Refusing unknown keys turns a misspelt "arg" into an error; otherwise the call would
        // quietly lose its argument.
        for (auto& [key, value] : e.items())
            if (key != "target" && key != "component" && key != "call" && key != "arg")
                throw FieldError(where + "unknown key '" + key + "'");
        if (!e.contains("target") || !e["target"].is_string()) throw FieldError(where + "'target' must be an object path");
        if (!e.contains("component") || !e["component"].is_string())
            throw FieldError(where + "'component' must be a component type name or \"GameObject\"");
        if (!e.contains("call") || !e["call"].is_string()) throw FieldError(where + "'call' must be an operation name");
        EventCall& call = out.calls()[i];
        call.component = e["component"].get<std::string>();
        call.operation = e["call"].get<std::string>();
        if (call.component != "GameObject" && !TypeRegistry::instance().find(call.component))
            throw FieldError(where + "unknown component type '" + call.component + "'");
        // A missing "arg" becomes null, the same as one written as null.
        const json arg = e.value("arg", json());
        call.argument = readArgument(arg);
        if (arg.is_object()) {
            // readArgument() has let through only an object whose single key "object" holds a
            // string, so the path can be taken without another check.
            reader.resolveObject(arg["object"].get<std::string>(),
                                 [&call](GameObject& o) { call.argument = Ref<GameObject>(&o); });
        }
        // Besides checking, this may store an int argument as a float, so an entry read with 3 for
        // a Float operation is held, and later written, as a float.
        if (!resolveOperation(call.component, call.operation, call.argument))
            throw FieldError(where + "unknown operation " + call.component + "." + call.operation + "(" +
                             argKindName(argKindOf(call.argument)) + ")");
        // The callback may run after this loop has ended, so it takes its own copies of the
        // component name and the message prefix.
        std::string component = call.component;
        reader.resolveObject(e["target"].get<std::string>(), [&call, component, where](GameObject& o) {
            call.target = &o;
            // Whether the target has the component can be known only once the object is there, so
            // this error comes from the callback, not from read() itself.
            if (component != "GameObject" && !o.componentByTypeName(component))
                throw FieldError(where + "target '" + o.path() + "' has no " + component + " component");
        });
    }
}

json FieldCodec<EventList>::write(const EventList& v) {
    // Starts as an array so that an empty list is written as [] and not as null, which read()
    // would refuse.
    json a = json::array();
    for (auto& c : v.calls()) {
        json e = {{"target", c.target ? json(c.target->path()) : json(nullptr)},
                  {"component", c.component},
                  {"call", c.operation}};
        switch (argKindOf(c.argument)) {
        // No "arg" key is written, and read() takes its absence as None.
        case ArgKind::None: break;
        case ArgKind::Bool: e["arg"] = std::get<bool>(c.argument); break;
        case ArgKind::Int: e["arg"] = std::get<int>(c.argument); break;
        case ArgKind::Float: e["arg"] = std::get<float>(c.argument); break;
        case ArgKind::String: e["arg"] = std::get<std::string>(c.argument); break;
        case ArgKind::Object: {
            auto* o = std::get<Ref<GameObject>>(c.argument).get();
            // The double braces make a JSON object with one key, the form readArgument()
            // recognises.
            e["arg"] = {{"object", o ? json(o->path()) : json(nullptr)}};
            break;
        }
        }
        a.push_back(e);
    }
    return a;
}

void FieldCodec<EventList>::objects(const EventList& v, std::vector<GameObject*>& found) {
    for (auto& c : v.calls())
        if (c.target) found.push_back(c.target.get());
}

} // namespace eng
