// Field lists of records: a record names its fields once with ENGINE_FIELDS, and the same list
// drives its JSON form (member order kept, read tolerantly onto defaults), table loading by
// column name and field lookup by name.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ForEach.h"

namespace engine {

using Json = nlohmann::ordered_json;

template <class Owner>
class FieldList;

template <class T>
concept Record = requires {
    T::Fields();
};

namespace detail {

// A JSON number as T, when it is one and T can hold it. A fraction is cut to its whole part for
// a whole-number T, as a cast would; a value out of T's range is refused, never wrapped.
template <class T>
bool ReadNumber(T& value, const Json& in) {
    if constexpr (std::is_integral_v<T>) {
        if (in.is_number_unsigned()) {
            const auto v = in.get<uint64_t>();
            if (!std::in_range<T>(v)) return false;
            value = static_cast<T>(v);
            return true;
        }
        if (in.is_number_integer()) {
            const auto v = in.get<int64_t>();
            if (!std::in_range<T>(v)) return false;
            value = static_cast<T>(v);
            return true;
        }
        if (!in.is_number_float()) return false;
        const double v = in.get<double>();
        const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double lower = std::is_signed_v<T> ? -upper - 1 : -1.0;
        if (!(v > lower && v < upper)) return false;
        value = static_cast<T>(v);
        return true;
    } else {
        if (!in.is_number()) return false;
        const double v = in.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            return false;
        value = static_cast<T>(v);
        return true;
    }
}

}  // namespace detail

// How a member type is written to and read from JSON. Reading never throws: a value of the
// wrong kind, or a number the member cannot hold, leaves the member as it was and makes Read
// return false (for a list or a record: false when any part did not read).
template <class T, class Enable = void>
struct JsonValue {
    static void Write(const T& value, Json& out) { out = value; }
    static bool Read(T& value, const Json& in) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!in.is_boolean()) return false;
            value = in.get<bool>();
            return true;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return detail::ReadNumber(value, in);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!in.is_string()) return false;
            value = in.get<std::string>();
            return true;
        } else {
            try {
                value = in.get<T>();
                return true;
            } catch (const nlohmann::json::exception&) {
                return false;
            }
        }
    }
};

template <class T>
struct JsonValue<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Write(const T& value, Json& out) { out = static_cast<std::underlying_type_t<T>>(value); }
    static bool Read(T& value, const Json& in) {
        std::underlying_type_t<T> number{};
        if (!in.is_number_integer() || !detail::ReadNumber(number, in)) return false;
        value = static_cast<T>(number);
        return true;
    }
};

template <Record T>
struct JsonValue<T> {
    static void Write(const T& value, Json& out);
    static bool Read(T& value, const Json& in);
};

template <class T>
struct JsonValue<std::vector<T>> {
    static void Write(const std::vector<T>& value, Json& out) {
        out = Json::array();
        for (const auto& item : value) {
            Json j;
            JsonValue<T>::Write(item, j);
            out.push_back(std::move(j));
        }
    }
    // Items that do not read keep their places, as defaults.
    static bool Read(std::vector<T>& value, const Json& in) {
        if (!in.is_array()) return false;
        value.clear();
        value.reserve(in.size());
        bool clean = true;
        for (const auto& j : in) {
            T item{};
            clean = JsonValue<T>::Read(item, j) && clean;
            value.push_back(std::move(item));
        }
        return clean;
    }
};

// A shared record: null is written as JSON null; reading makes a new record.
template <class T>
struct JsonValue<std::shared_ptr<T>> {
    static void Write(const std::shared_ptr<T>& value, Json& out) {
        if (value) {
            JsonValue<T>::Write(*value, out);
        } else {
            out = nullptr;
        }
    }
    static bool Read(std::shared_ptr<T>& value, const Json& in) {
        if (in.is_null()) {
            value.reset();
            return true;
        }
        auto made = std::make_shared<T>();
        const bool clean = JsonValue<T>::Read(*made, in);
        value = std::move(made);
        return clean;
    }
};

template <class T>
struct JsonValue<std::map<std::string, T>> {
    static void Write(const std::map<std::string, T>& value, Json& out) {
        out = Json::object();
        for (const auto& [k, v] : value) JsonValue<T>::Write(v, out[k]);
    }
    static bool Read(std::map<std::string, T>& value, const Json& in) {
        if (!in.is_object()) return false;
        value.clear();
        bool clean = true;
        for (const auto& [k, j] : in.items()) clean = JsonValue<T>::Read(value[k], j) && clean;
        return clean;
    }
};

// One field of an Owner record.
template <class Owner>
class Field {
  public:
    explicit Field(std::string name) : name_(std::move(name)) {}
    virtual ~Field() = default;
    const std::string& name() const { return name_; }
    virtual const std::type_info& type() const = 0;
    virtual void Write(const Owner& owner, Json& out) const = 0;
    // False when the value did not read cleanly (see JsonValue).
    virtual bool Read(Owner& owner, const Json& in) const = 0;
    virtual void* Address(Owner& owner) const = 0;

    // The member as T, or null when the field is of another type.
    template <class T>
    T* As(Owner& owner) const {
        return type() == typeid(T) ? static_cast<T*>(Address(owner)) : nullptr;
    }
    template <class T>
    const T* As(const Owner& owner) const {
        return As<T>(const_cast<Owner&>(owner));
    }

  private:
    std::string name_;
};

namespace detail {

template <class Owner, class M>
class MemberField final : public Field<Owner> {
  public:
    MemberField(std::string name, M Owner::*member) : Field<Owner>(std::move(name)), member_(member) {}
    const std::type_info& type() const override { return typeid(M); }
    void Write(const Owner& owner, Json& out) const override { JsonValue<M>::Write(owner.*member_, out); }
    bool Read(Owner& owner, const Json& in) const override { return JsonValue<M>::Read(owner.*member_, in); }
    void* Address(Owner& owner) const override { return &(owner.*member_); }

  private:
    M Owner::*member_;
};

// A base class's field seen through a derived record.
template <class Derived, class Base>
class UpcastField final : public Field<Derived> {
  public:
    explicit UpcastField(std::shared_ptr<const Field<Base>> base)
        : Field<Derived>(base->name()), base_(std::move(base)) {}
    const std::type_info& type() const override { return base_->type(); }
    void Write(const Derived& owner, Json& out) const override {
        base_->Write(static_cast<const Base&>(owner), out);
    }
    bool Read(Derived& owner, const Json& in) const override {
        return base_->Read(static_cast<Base&>(owner), in);
    }
    void* Address(Derived& owner) const override { return base_->Address(static_cast<Base&>(owner)); }

  private:
    std::shared_ptr<const Field<Base>> base_;
};

}  // namespace detail

// The fields of a record in declaration order.
template <class Owner>
class FieldList {
  public:
    using FieldPtr = std::shared_ptr<const Field<Owner>>;

    template <class M>
    FieldList& Add(std::string name, M Owner::*member) {
        fields_.push_back(std::make_shared<detail::MemberField<Owner, M>>(std::move(name), member));
        return *this;
    }
    // Puts every field of a base record first.
    template <class Base>
    FieldList& Inherit(const FieldList<Base>& base) {
        for (const auto& f : base.fields()) {
            fields_.push_back(std::make_shared<detail::UpcastField<Owner, Base>>(f));
        }
        return *this;
    }

    const std::vector<FieldPtr>& fields() const { return fields_; }
    const Field<Owner>* Find(std::string_view name) const {
        for (const auto& f : fields_) {
            if (f->name() == name) return f.get();
        }
        return nullptr;
    }

    void Write(const Owner& owner, Json& out) const {
        if (!out.is_object() || out.empty()) {
            // A fresh object: members go straight to the end, without a search by name each.
            out = Json::object();
            auto& members = out.get_ref<Json::object_t&>();
            members.reserve(fields_.size());
            for (const auto& f : fields_) {
                members.emplace_back(f->name(), Json());
                f->Write(owner, members.back().second);
            }
            return;
        }
        for (const auto& f : fields_) f->Write(owner, out[f->name()]);
    }
    // Missing and null members keep their defaults; members it does not know are ignored. False
    // when in is no object or a member did not read (it keeps its value; its name goes to bad).
    bool Read(Owner& owner, const Json& in, std::vector<std::string>* bad = nullptr) const {
        if (!in.is_object()) return false;
        const auto& index = ByName();
        bool clean = true;
        for (const auto& [name, value] : in.items()) {
            if (value.is_null()) continue;
            const auto it = index.find(name);
            if (it == index.end() || it->second->Read(owner, value)) continue;
            clean = false;
            if (bad) bad->push_back(name);
        }
        return clean;
    }

  private:
    // Built on the first read; lists are complete by then (they are made once, at first use).
    const std::unordered_map<std::string, const Field<Owner>*>& ByName() const {
        if (byName_.size() != fields_.size()) {
            byName_.clear();
            for (const auto& f : fields_) byName_.emplace(f->name(), f.get());
        }
        return byName_;
    }

    std::vector<FieldPtr> fields_;
    mutable std::unordered_map<std::string, const Field<Owner>*> byName_;
};

template <Record T>
void JsonValue<T>::Write(const T& value, Json& out) {
    T::Fields().Write(value, out);
}
template <Record T>
bool JsonValue<T>::Read(T& value, const Json& in) {
    return T::Fields().Read(value, in);
}

template <Record T>
Json ToJson(const T& record) {
    Json out = Json::object();
    T::Fields().Write(record, out);
    return out;
}

// False when some member did not read (see FieldList::Read).
template <Record T>
bool FromJson(T& record, const Json& in) {
    return T::Fields().Read(record, in);
}

}  // namespace engine

// ENGINE_FIELDS(Class, a, b, c) in a record's body lists its saved fields in order; JSON and
// table columns use the member names as written.
#define ENGINE_FIELD_ADD(Class, member) list.Add(#member, &Class::member);

// A list can also be built in pieces with ENGINE_FIELDS_BEGIN / ENGINE_FIELDS_MORE /
// ENGINE_FIELDS_END.
#define ENGINE_FIELDS_BEGIN(Class)                      \
    static const ::engine::FieldList<Class>& Fields() { \
        static const ::engine::FieldList<Class> fields = [] {        \
            ::engine::FieldList<Class> list;
#define ENGINE_FIELDS_INHERIT(Base) list.Inherit(Base::Fields());
#define ENGINE_FIELDS_MORE(Class, ...) ENGINE_FOR_EACH(ENGINE_FIELD_ADD, Class, __VA_ARGS__)
#define ENGINE_FIELDS_END() \
    return list;            \
    }                       \
    ();                     \
    return fields;          \
    }

#define ENGINE_FIELDS(Class, ...) \
    ENGINE_FIELDS_BEGIN(Class) ENGINE_FIELDS_MORE(Class, __VA_ARGS__) ENGINE_FIELDS_END()
#define ENGINE_FIELDS_DERIVED(Class, Base, ...) \
    ENGINE_FIELDS_BEGIN(Class)                  \
    ENGINE_FIELDS_INHERIT(Base) ENGINE_FIELDS_MORE(Class, __VA_ARGS__) ENGINE_FIELDS_END()
