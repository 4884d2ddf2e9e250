#pragma once

// Declaring which fields of a record the serializer writes and reads, in which order.
//
//     struct CardData { ArmiesType armiesType; int32_t cardsCount; int32_t level; };
//     REALMS_FIELDS(CardData, armiesType, cardsCount, level);
//
// placed after the struct, in the same namespace. The members appear in the JSON in the order
// listed, which should be the declaration order. Up to 256 fields per record.
//
// Fields that are private or protected, and class templates, are declared inside the class:
//
//     class EncryptedInt { ...
//         int32_t valueEcrypted; int32_t key;
//         REALMS_FRIEND_FIELDS(EncryptedInt, valueEcrypted, key);
//     };
//
// Inheritance: a derived record that declares nothing is written with its base's fields. One
// that adds fields lists them with REALMS_FIELDS_DERIVED(Derived, Base, own fields...), which
// writes the base's fields first, as the class layout reads. (Listing base fields by hand in a
// plain REALMS_FIELDS works too.)
//
// Stored and remote formats. A record whose JSON is a file, a save, a cloud payload or a remote
// document names every member's key explicitly, so that renaming a member never changes a file:
//
//     REALMS_KEYED_FIELDS(CardData, (armiesType, "armiesType"), (cardsCount, "cardsCount"), (level, "level"));
//
// Each pair is (member, "key"); the key must be a string literal. REALMS_KEYED_FRIEND_FIELDS is
// the keyed form for private fields. The plain forms, which take the member's spelling as its
// key, are for records that never leave the process.
//
// Every macro needs a semicolon after it.

#include <utility>

namespace engine::json {

namespace detail {
// Accepts any (name, member pointer) pair; used only to ask whether a type declares fields.
struct AnyFieldVisitor {
    template <typename Member>
    constexpr void operator()(const char*, Member) const noexcept {}
};
}  // namespace detail

// A type whose fields were declared with one of the macros above (directly or through a base).
// RealmsForEachField is found by argument-dependent lookup in the record's own namespace or
// among the record's friends, so records may live in any namespace.
template <typename T>
concept Record = requires(const T* tag) { RealmsForEachField(tag, detail::AnyFieldVisitor{}); };

// Calls visit(name, memberPointer) for each declared field of T, in declared order.
template <Record T, typename Visitor>
constexpr void ForEachField(Visitor&& visit) {
    RealmsForEachField(static_cast<const T*>(nullptr), visit);
}

}  // namespace engine::json

// A for-each over the macro arguments that needs no fixed arity: every rescan by
// REALMS_JSON_EXPAND unrolls one more field (4^4 = 256 rescans).
#define REALMS_JSON_PARENS ()
#define REALMS_JSON_EXPAND(...) REALMS_JSON_EXPAND3(REALMS_JSON_EXPAND3(REALMS_JSON_EXPAND3(REALMS_JSON_EXPAND3(__VA_ARGS__))))
#define REALMS_JSON_EXPAND3(...) REALMS_JSON_EXPAND2(REALMS_JSON_EXPAND2(REALMS_JSON_EXPAND2(REALMS_JSON_EXPAND2(__VA_ARGS__))))
#define REALMS_JSON_EXPAND2(...) REALMS_JSON_EXPAND1(REALMS_JSON_EXPAND1(REALMS_JSON_EXPAND1(REALMS_JSON_EXPAND1(__VA_ARGS__))))
#define REALMS_JSON_EXPAND1(...) __VA_ARGS__
#define REALMS_JSON_FOR_EACH(type, ...) \
    __VA_OPT__(REALMS_JSON_EXPAND(REALMS_JSON_FOR_EACH_STEP(type, __VA_ARGS__)))
#define REALMS_JSON_FOR_EACH_STEP(type, field, ...) \
    visit(#field, &type::field);                    \
    __VA_OPT__(REALMS_JSON_FOR_EACH_AGAIN REALMS_JSON_PARENS(type, __VA_ARGS__))
#define REALMS_JSON_FOR_EACH_AGAIN() REALMS_JSON_FOR_EACH_STEP

#define REALMS_JSON_FIELD_FUNCTION(prefix, type, ...)                                       \
    template <typename RealmsVisitor>                                                       \
    prefix constexpr void RealmsForEachField(const type*, [[maybe_unused]] RealmsVisitor&& visit) { \
        REALMS_JSON_FOR_EACH(type, __VA_ARGS__)                                             \
    }                                                                                       \
    static_assert(true, "")

#define REALMS_FIELDS(type, ...) REALMS_JSON_FIELD_FUNCTION(, type, __VA_ARGS__)

#define REALMS_FRIEND_FIELDS(type, ...) REALMS_JSON_FIELD_FUNCTION(friend, type, __VA_ARGS__)

#define REALMS_FIELDS_DERIVED(type, base, ...)                                              \
    template <typename RealmsVisitor>                                                       \
    constexpr void RealmsForEachField(const type*, [[maybe_unused]] RealmsVisitor&& visit) { \
        RealmsForEachField(static_cast<const base*>(nullptr), visit);                       \
        REALMS_JSON_FOR_EACH(type, __VA_ARGS__)                                             \
    }                                                                                       \
    static_assert(true, "")

// The keyed forms: each argument is a (member, "key") pair.
#define REALMS_JSON_KEY_OF(member, key) "" key
#define REALMS_JSON_MEMBER_OF(member, key) member
#define REALMS_JSON_FOR_EACH_KEYED(type, ...) \
    __VA_OPT__(REALMS_JSON_EXPAND(REALMS_JSON_KEYED_STEP(type, __VA_ARGS__)))
#define REALMS_JSON_KEYED_STEP(type, pair, ...)                         \
    visit(REALMS_JSON_KEY_OF pair, &type::REALMS_JSON_MEMBER_OF pair); \
    __VA_OPT__(REALMS_JSON_KEYED_AGAIN REALMS_JSON_PARENS(type, __VA_ARGS__))
#define REALMS_JSON_KEYED_AGAIN() REALMS_JSON_KEYED_STEP

#define REALMS_JSON_KEYED_FUNCTION(prefix, type, ...)                                       \
    template <typename RealmsVisitor>                                                       \
    prefix constexpr void RealmsForEachField(const type*, [[maybe_unused]] RealmsVisitor&& visit) { \
        REALMS_JSON_FOR_EACH_KEYED(type, __VA_ARGS__)                                       \
    }                                                                                       \
    static_assert(true, "")

#define REALMS_KEYED_FIELDS(type, ...) REALMS_JSON_KEYED_FUNCTION(, type, __VA_ARGS__)

#define REALMS_KEYED_FRIEND_FIELDS(type, ...) REALMS_JSON_KEYED_FUNCTION(friend, type, __VA_ARGS__)
