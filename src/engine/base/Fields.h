#pragma once

#include <concepts>
#include <string_view>

/// Names a record's fields, once and in order, for everything that stores or sends it:
///
///     struct ArmorData {
///         int id = 0;
///         std::string prefabName;
///         FIELDS(id, prefabName)
///     };
///
/// A derived record lists the inherited fields too.
#define FIELDS(...)                                                                                                    \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor&& visitor) {                                                                              \
        ::ironhold::detail::VisitNamed(visitor, #__VA_ARGS__, __VA_ARGS__);                                            \
    }                                                                                                                  \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor&& visitor) const {                                                                        \
        ::ironhold::detail::VisitNamed(visitor, #__VA_ARGS__, __VA_ARGS__);                                            \
    }

namespace ironhold {
namespace detail {

/// Takes the first name off a list such as "id, prefabName".
constexpr std::string_view TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    const std::size_t next = names.find_first_not_of(", ", name.size());
    names.remove_prefix(next == std::string_view::npos ? names.size() : next);
    return name;
}

template <class Visitor, class... Fields>
void VisitNamed(Visitor& visitor, std::string_view names, Fields&... fields) {
    (visitor(TakeName(names), fields), ...);
}

struct IgnoreField {
    void operator()(std::string_view, auto&) const {}
};

} // namespace detail

/// A type with `FIELDS`: `record.VisitFields(f)` calls `f(name, field)` for each.
template <class T>
concept Record = requires(T& record) { record.VisitFields(detail::IgnoreField{}); };

/// An enumeration that counts from 0 and has, declared beside it, the names of its values in order:
///
///     constexpr auto EnumNames(GunType) { return std::array{"None", "LongGun", "Handgun"}; }
///
/// Content files may then use the names, and readers know which values exist.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { EnumNames(value); };

template <NamedEnum T>
constexpr bool IsKnown(T value) {
    return static_cast<std::size_t>(value) < EnumNames(value).size();
}

/// Empty for a value that does not exist.
template <NamedEnum T>
constexpr std::string_view NameOf(T value) {
    return IsKnown(value) ? EnumNames(value)[static_cast<std::size_t>(value)] : "";
}

} // namespace ironhold
