/*
 * Defines how field types pass between JSON and C++: a codec has a name, a read() that checks the
 * JSON before assigning, and a write() for the way back. Plain values are set at once, while refs
 * hand the reader a callback that sets them later, so the field being read must stay at its
 * address until then. Codecs that can hold refs also offer objects(), which gathers the objects
 * referred to. The list codec builds on the codec of its element type and passes all of this
 * through.
 */
#pragma once
#include "engine/core/Color.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace eng {

using json = nlohmann::json;

// Names of an enumeration's values for scene files, declared with ENGINE_ENUM_NAMES.
template <class E>
struct EnumNames {
    // The default for enumerations without names; their codec then compiles only its number
    // branch.
    static constexpr bool defined = false;
};

// How a field type is read from and written to scene files. Specialise it for new
// field types (sprites, sounds, event lists...).
template <class T, class Enable = void>
struct FieldCodec;

namespace codec_detail {

std::string describe(const json& j);
// Since this never returns, a reader may use the value right after its check without an else.
[[noreturn]] void wrongType(const char* expected, const json& j);
float number(const json& j);
std::string componentTypeName(std::type_index type);

} // namespace codec_detail

template <>
struct FieldCodec<bool> {
    static constexpr const char* name = "bool";
    static void read(const json& j, bool& out, FieldReader&) {
        // Strict on purpose of type: 0, 1 and "true" are refused, not converted.
        if (!j.is_boolean()) codec_detail::wrongType(name, j);
        out = j.get<bool>();
    }
    static json write(const bool& v) { return v; }
};

template <>
struct FieldCodec<int> {
    static constexpr const char* name = "int";
    static void read(const json& j, int& out, FieldReader&) {
        // True for signed and unsigned whole numbers, but not for 2.0, which the JSON library
        // holds as a float.
        if (!j.is_number_integer()) codec_detail::wrongType(name, j);
        // Above the signed 64-bit range the value is unsigned and must not wrap.
        bool tooBig = j.is_number_unsigned() && j.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max());
        // A huge unsigned value wraps here: 18446744073709551615 becomes -1, which would pass the
        // range test below. The tooBig flag, taken from the unsigned value, catches it.
        auto v = j.get<std::int64_t>();
        if (tooBig || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw FieldError("expected a 32-bit int, got " + codec_detail::describe(j));
        out = static_cast<int>(v);
    }
    static json write(const int& v) { return v; }
};

template <>
struct FieldCodec<float> {
    static constexpr const char* name = "float";
    // Whole numbers are welcome too: 3 reads as 3.0f.
    static void read(const json& j, float& out, FieldReader&) { out = codec_detail::number(j); }
    static json write(const float& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static constexpr const char* name = "string";
    static void read(const json& j, std::string& out, FieldReader&) {
        if (!j.is_string()) codec_detail::wrongType(name, j);
        out = j.get<std::string>();
    }
    static json write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> {
    static constexpr const char* name = "vector2";
    static void read(const json& j, Vec2& out, FieldReader&);
    static json write(const Vec2& v) { return json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
    static constexpr const char* name = "vector3";
    static void read(const json& j, Vec3& out, FieldReader&);
    static json write(const Vec3& v) { return json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Color> {
    static constexpr const char* name = "colour";
    static void read(const json& j, Color& out, FieldReader&);
    static json write(const Color& v) { return v.toHex(); }
};

// A number is a rotation about Z in degrees; [x, y, z] are Euler degrees; [x, y, z, w]
// is the quaternion itself.
template <>
struct FieldCodec<Quaternion> {
    static constexpr const char* name = "rotation";
    static void read(const json& j, Quaternion& out, FieldReader&);
    // Writes the four-number form, so reading it back needs no conversion from Euler angles.
    static json write(const Quaternion& v) { return json::array({v.x, v.y, v.z, v.w}); }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* name = "enumeration";
    static void read(const json& j, E& out, FieldReader&) {
        // Has to be decided at compile time, because an EnumNames without names has no list() to
        // call.
        if constexpr (EnumNames<E>::defined) {
            if (j.is_string()) {
                // Names must match exactly, including case.
                for (auto& [text, value] : EnumNames<E>::list())
                    if (j.get<std::string>() == text) {
                        out = value;
                        return;
                    }
                std::string names;
                // Joins the names for the message, with a comma only before the second and later
                // ones, as in "left, right".
                for (auto& [text, value] : EnumNames<E>::list()) names += std::string(names.empty() ? "" : ", ") + text;
                throw FieldError("unknown value " + codec_detail::describe(j) + " (one of: " + names + ")");
            }
        }
        // Reached for a number, or for anything at all when the enumeration has no names. So a
        // number is accepted even where names exist.
        if (!j.is_number_integer()) codec_detail::wrongType("enumeration name or number", j);
        out = static_cast<E>(j.get<int>());
    }
    static json write(const E& v) {
        if constexpr (EnumNames<E>::defined)
            for (auto& [text, value] : EnumNames<E>::list())
                if (value == v) return text;
        return static_cast<int>(v);
    }
};

template <>
struct FieldCodec<Ref<GameObject>> {
    static constexpr const char* name = "object ref";
    static void read(const json& j, Ref<GameObject>& out, FieldReader& reader) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) codec_detail::wrongType("object path or null", j);
        // The ref keeps its old value until the reader runs the callback, which writes through a
        // reference to the field. Moving or destroying the field before that would break it.
        reader.resolveObject(j.get<std::string>(), [&out](GameObject& o) { out = &o; });
    }
    static json write(const Ref<GameObject>& v) { return v ? json(v->path()) : json(nullptr); }
    static void objects(const Ref<GameObject>& v, std::vector<GameObject*>& found) {
        if (v) found.push_back(v.get());
    }
};

// A component ref is stored as the path of the object that carries the component; the field's type
// T says which component is meant. The enable_if keeps this apart from the object ref above.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr const char* name = "component ref";
    static void read(const json& j, Ref<T>& out, FieldReader& reader) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) codec_detail::wrongType("object path or null", j);
        reader.resolveObject(j.get<std::string>(), [&out](GameObject& o) {
            // Takes the first T on the object that is not marked for destruction, since the path
            // names no particular component.
            T* c = o.getComponent<T>();
            if (!c)
                throw FieldError("object '" + o.path() + "' has no " +
                                 codec_detail::componentTypeName(typeid(T)) + " component");
            out = c;
        });
    }
    static json write(const Ref<T>& v) { return v ? json(v->gameObject().path()) : json(nullptr); }
    static void objects(const Ref<T>& v, std::vector<GameObject*>& found) {
        // Reports the owning object, so that callers gather objects whichever kind of ref a field
        // holds.
        if (v) found.push_back(&v->gameObject());
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr const char* name = "list";
    static void read(const json& j, std::vector<T>& out, FieldReader& reader) {
        if (!j.is_array()) codec_detail::wrongType("list", j);
        // Refs resolve later into the elements, so the list must not move once filled.
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<T>::read(j[i], out[i], reader);
            } catch (const FieldError& e) {
                // Puts the position in front, and nested lists add one prefix per level: ["x"] as
                // the second entry of a list of float lists gives "element 1: element 0: expected
                // number, got string "x"".
                throw FieldError("element " + std::to_string(i) + ": " + e.what());
            }
        }
    }
    static json write(const std::vector<T>& v) {
        // An explicit array, so that an empty list is written as [] and can be read again.
        json a = json::array();
        for (auto& e : v) a.push_back(FieldCodec<T>::write(e));
        return a;
    }
    static void objects(const std::vector<T>& v, std::vector<GameObject*>& found) {
        // Lists of plain values have no objects() to call; for them this compiles to nothing and
        // the result stays as it was.
        if constexpr (requires(const T& e, std::vector<GameObject*>& f) { FieldCodec<T>::objects(e, f); })
            for (auto& e : v) FieldCodec<T>::objects(e, found);
    }
};

} // namespace eng

// Use it at global scope, with a closing semicolon and one {"name", value} pair per entry, for
// example ENGINE_ENUM_NAMES(Side, {"left", Side::Left}, {"right", Side::Right}); It must come
// before the first use of the codec for E, which would otherwise settle on the version without
// names.
#define ENGINE_ENUM_NAMES(E, ...)                                                 \
    template <>                                                                   \
    struct eng::EnumNames<E> {                                                    \
        static constexpr bool defined = true;                                     \
        static std::vector<std::pair<const char*, E>> list() { return {__VA_ARGS__}; } \
    }
