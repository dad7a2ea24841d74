#pragma once
#include "engine/core/Component.h"

#include <cstddef>
#include <typeinfo>
#include <vector>

namespace eng {

// A component as a T, or null: dynamic_cast's answer, remembered per dynamic type (the
// T part of a component sits at the same offset in every object of one type), so the
// type tests of the frame cost a pointer comparison or two.
template <class T>
T* componentCast(Component* component) {
    if (!component) return nullptr;
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t offset;
        bool isT;
    };
    thread_local std::vector<Known> known;
    const std::type_info* type = &typeid(*component);
    for (const Known& k : known)
        if (k.type == type) return k.isT ? reinterpret_cast<T*>(reinterpret_cast<char*>(component) + k.offset) : nullptr;
    T* cast = dynamic_cast<T*>(component);
    std::ptrdiff_t offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : 0;
    known.push_back({type, offset, cast != nullptr});
    return cast;
}

} // namespace eng
