// Runtime type information: full names, bases, subclass tests and factories by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Reflected;

class TypeInfo {
  public:
    using Factory = std::shared_ptr<Reflected> (*)();

    TypeInfo(std::string fullName, const TypeInfo* base, Factory factory);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    // "Lurix.VEntry"
    const std::string& fullName() const { return fullName_; }
    // "VEntry": the part after the last '.'
    std::string_view name() const;
    const TypeInfo* base() const { return base_; }

    // True when this type derives from other, directly or not; false for the type itself.
    bool IsSubclassOf(const TypeInfo& other) const;
    // True for the type itself or any type it derives from.
    bool Is(const TypeInfo& other) const { return this == &other || IsSubclassOf(other); }

    bool CanCreate() const { return factory_ != nullptr; }
    // A new default-constructed instance, or null for an abstract type.
    std::shared_ptr<Reflected> Create() const;

    // The registered type of that full name, or null.
    static const TypeInfo* Find(std::string_view fullName);
    // Every registered type, in registration order.
    static const std::vector<const TypeInfo*>& All();

  private:
    std::string fullName_;
    const TypeInfo* base_;
    Factory factory_;
};

// Root of every class whose type is known at run time.
class Reflected {
  public:
    virtual ~Reflected() = default;
    virtual const TypeInfo& GetType() const { return StaticType(); }
    static const TypeInfo& StaticType();

    template <class T>
    bool IsA() const {
        return GetType().Is(T::StaticType());
    }
};

template <class T>
const TypeInfo& TypeOf() {
    return T::StaticType();
}

namespace detail {
template <class T>
TypeInfo::Factory FactoryFor() {
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        return []() -> std::shared_ptr<Reflected> { return std::make_shared<T>(); };
    } else {
        return nullptr;
    }
}
}  // namespace detail

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)

// In the class body: declares the type of Class, deriving from Base. Leaves access public.
#define ENGINE_TYPE(Class, Base)                         \
  public:                                                \
    using BaseType = Base;                               \
    using DeclaredType = Class;                          \
    static const ::engine::TypeInfo& StaticType();       \
    const ::engine::TypeInfo& GetType() const override { \
        return Class::StaticType();                      \
    }

// In one source file, at namespace scope: defines the type and registers it by full name.
#define ENGINE_TYPE_DEFINE(Class, FullName)                                                   \
    const ::engine::TypeInfo& Class::StaticType() {                                           \
        static const ::engine::TypeInfo info(FullName, &Class::BaseType::StaticType(),        \
                                             ::engine::detail::FactoryFor<Class>());          \
        return info;                                                                          \
    }                                                                                         \
    [[maybe_unused]] static const ::engine::TypeInfo& ENGINE_CONCAT(engine_type_, __LINE__) = \
        Class::StaticType();
