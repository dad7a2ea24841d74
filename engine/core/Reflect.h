/*
 * Turns member pointers and functions into type-erased entries that can be used by name on a plain
 * Component. ENGINE_REGISTER runs registerType during static initialisation; that adds the type to
 * the TypeRegistry and passes a TypeBuilder to the body written after the macro. Each builder call
 * stores lambdas in the TypeInfo, which cast the component back to T and go through FieldCodec for
 * values or OperationArg for arguments. The casts are unchecked, so an entry may only be given
 * components that really are a T.
 */
#pragma once
// Registration of component types: include this in the .cpp of a component and write
//
//   ENGINE_REGISTER(Timer, eng::Behaviour) {
//       type.field("timeAllowed", &Timer::timeAllowed);
//       type.op("StopTimer", &Timer::StopTimer);
//   }
//
// Fields are what scene files may set; operations are what buttons, event lists,
// delayed calls and automation may call (no argument, or one bool, int, float, string,
// object or component).
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <type_traits>

namespace eng {

// Left undefined on purpose of the specialisations below: an operation with any other argument
// type does not compile.
template <class A>
struct OperationArg;

template <>
struct OperationArg<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    // std::get demands the matching alternative, so callers must compare the argument with kind
    // first.
    static bool from(const Argument& a) { return std::get<bool>(a); }
};
template <>
struct OperationArg<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static int from(const Argument& a) { return std::get<int>(a); }
};
template <>
struct OperationArg<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static float from(const Argument& a) { return std::get<float>(a); }
};
template <>
struct OperationArg<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    static std::string from(const Argument& a) { return std::get<std::string>(a); }
};
template <>
struct OperationArg<GameObject*> {
    static constexpr ArgKind kind = ArgKind::Object;
    // Null when the target has been destroyed since the argument was made, so operations that take
    // an object must expect it.
    static GameObject* from(const Argument& a) { return std::get<Ref<GameObject>>(a).get(); }
};
// A component argument travels as its GameObject, with the same kind as an object, and the
// component is looked up at each call. The operation receives null if the object is gone.
template <class C>
struct OperationArg<C*> {
    static_assert(std::is_base_of_v<Component, C>, "operation arguments are objects or components");
    static constexpr ArgKind kind = ArgKind::Object;
    static C* from(const Argument& a) {
        GameObject* o = std::get<Ref<GameObject>>(a).get();
        return o ? o->getComponent<C>() : nullptr;
    }
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class C, class F>
    TypeBuilder& field(const char* name, F C::*member) {
        // For an inherited member the compiler deduces C as the base that declares it, so C may
        // differ from T but must be T or one of its bases.
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.typeName = FieldCodec<F>::name;
        f.read = [member](Component& c, const json& j, FieldReader& r) {
            FieldCodec<F>::read(j, static_cast<T&>(c).*member, r);
        };
        f.write = [member](const Component& c) { return FieldCodec<F>::write(static_cast<const T&>(c).*member); };
        f.objects = [member](const Component& c) {
            std::vector<GameObject*> found;
            // Only codecs that offer objects() can report the objects a value refers to; for other
            // field types the list stays empty.
            if constexpr (requires(const F& v, std::vector<GameObject*>& out) { FieldCodec<F>::objects(v, out); })
                FieldCodec<F>::objects(static_cast<const T&>(c).*member, found);
            return found;
        };
        info_.addField(std::move(f));
        return *this;
    }

    // A field read and written through accessors (for values that need work when set).
    template <class F, class Get, class Set>
    TypeBuilder& property(const char* name, Get get, Set set) {
        FieldInfo f;
        f.name = name;
        f.typeName = FieldCodec<F>::name;
        f.read = [set](Component& c, const json& j, FieldReader& r) {
            // Reading starts from a default value, not the current one, and the setter runs after
            // every read, so it must cope with F{}.
            F value{};
            FieldCodec<F>::read(j, value, r);
            set(static_cast<T&>(c), value);
        };
        f.write = [get](const Component& c) { return FieldCodec<F>::write(get(static_cast<const T&>(c))); };
        // References held behind accessors are not reported here.
        f.objects = [](const Component&) { return std::vector<GameObject*>{}; };
        info_.addField(std::move(f));
        return *this;
    }

    template <class C, class R>
    TypeBuilder& op(const char* name, R (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        // Whatever the member function returns is dropped.
        info_.addOperation({name, ArgKind::None, [fn](Component& c, const Argument&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

    template <class C, class R, class A>
    TypeBuilder& op(const char* name, R (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using Plain = std::remove_cvref_t<A>;
        // Plain strips const and reference, so a parameter of const std::string& uses the
        // std::string specialisation.
        info_.addOperation({name, OperationArg<Plain>::kind, [fn](Component& c, const Argument& a) {
                                (static_cast<T&>(c).*fn)(OperationArg<Plain>::from(a));
                            }});
        return *this;
    }

    // Picks one overload of an operation: type.opWith<int>("OnSubmitAnswer", &GameManager::OnSubmitAnswer).
    template <class A, class C, class R>
    TypeBuilder& opWith(const char* name, R (C::*fn)(A)) {
        // Naming A settles which overload is meant. It has to be the exact parameter type, such as
        // const std::string&, not just a convertible one.
        return op<C, R, A>(name, fn);
    }
    template <class C, class R>
    TypeBuilder& opNoArg(const char* name, R (C::*fn)()) {
        return op<C, R>(name, fn);
    }

    // An operation written as a function: type.call("Show", [](T& t) {...}).
    template <class Fn>
    TypeBuilder& call(const char* name, Fn fn) {
        info_.addOperation({name, ArgKind::None, [fn](Component& c, const Argument&) { fn(static_cast<T&>(c)); }});
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    TypeInfo& info_;
};

template <class T, class Base>
bool registerType(const char* name, void (*reflect)(TypeBuilder<T>&)) {
    std::function<std::unique_ptr<Component>()> factory;
    // Abstract types and those without a default constructor are registered with an empty factory:
    // they can serve as a base but cannot be made by name.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        factory = [] { return std::make_unique<T>(); };
    // typeid(void) stands for having no registered base.
    std::type_index base = typeid(void);
    if constexpr (!std::is_void_v<Base>) base = typeid(Base);
    TypeInfo& info = TypeRegistry::instance().add(name, typeid(T), base, std::move(factory));
    // The builder only refers to info, so it can be dropped after reflect returns.
    TypeBuilder<T> builder(info);
    reflect(builder);
    return true;
}

} // namespace eng

// Declares the reflect function, registers through the initialiser of a static bool, then opens
// the function's definition so that the braces after the macro become its body. Class is pasted
// into identifiers and must be a single unqualified name; Base may be qualified, or void for none.
#define ENGINE_REGISTER(Class, Base)                                                             \
    static void engineReflect_##Class(::eng::TypeBuilder<Class>& type);                          \
    [[maybe_unused]] static const bool engineRegistered_##Class =                                \
        ::eng::registerType<Class, Base>(#Class, &engineReflect_##Class);                        \
    static void engineReflect_##Class([[maybe_unused]] ::eng::TypeBuilder<Class>& type)
