#pragma once
#include "engine/core/Argument.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {

class GameObject;
struct OperationInfo;

// One authored call: an operation of a component (or "GameObject" for the object
// itself) on a target object, with an optional argument.
struct EventCall {
    Ref<GameObject> target;
    std::string component;
    std::string operation;
    Argument argument;
};

// A list of calls authored in a scene and invoked in order (button clicks, level
// events, tween and animation ends).
class EventList {
public:
    void add(EventCall call) { calls_.push_back(std::move(call)); }
    void add(GameObject* target, std::string component, std::string operation, Argument argument = {});
    void clear() { calls_.clear(); }
    bool empty() const { return calls_.empty(); }
    std::size_t size() const { return calls_.size(); }
    const std::vector<EventCall>& calls() const { return calls_; }
    std::vector<EventCall>& calls() { return calls_; }

    // Calls every entry in order. A target destroyed since is skipped.
    void invoke() const;

    // The operations an object-level call may name ("SetActive").
    static const OperationInfo* findObjectOperation(const std::string& name, ArgKind argument);
    // Calls one operation on an object or its component; false (and a log line) when
    // the component or operation is missing.
    static bool call(GameObject& target, const std::string& component, const std::string& operation,
                     const Argument& argument);

private:
    std::vector<EventCall> calls_;
};

template <>
struct FieldCodec<EventList> {
    static constexpr const char* name = "event list";
    static void read(const json& j, EventList& out, FieldReader& reader);
    static json write(const EventList& v);
    static void objects(const EventList& v, std::vector<GameObject*>& found);
};

} // namespace eng
