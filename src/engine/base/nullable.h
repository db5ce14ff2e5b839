#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Texts, lists and maps for which "absent" differs from "empty". They start absent and then read, compare and iterate
// as empty ones do; only IsAbsent tells the two apart. Adding to an absent one makes it present.
namespace Engine {

inline constexpr std::nullopt_t Absent = std::nullopt;

// A std::string that may be absent.
class NullableString : public std::string {
public:
    NullableString() = default;
    NullableString(std::nullopt_t) {}
    NullableString(std::string text) : std::string(std::move(text)), given_(true) {}
    NullableString(std::string_view text) : std::string(text), given_(true) {}
    NullableString(const char* text) : std::string(text), given_(true) {}

    bool IsAbsent() const { return !given_ && empty(); }

private:
    bool given_ = false;
};

// A std::vector that may be absent.
template <class T>
class NullableList : public std::vector<T> {
public:
    NullableList() = default;
    NullableList(std::nullopt_t) {}
    NullableList(std::vector<T> items) : std::vector<T>(std::move(items)), given_(true) {}
    NullableList(std::initializer_list<T> items) : std::vector<T>(items), given_(true) {}

    static NullableList Empty() { return std::vector<T>(); }
    bool IsAbsent() const { return !given_ && this->empty(); }

private:
    bool given_ = false;
};

// A small map that keeps its entries in the order of insertion, and may be absent.
template <class Key, class Value>
class NullableMap {
public:
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    NullableMap() = default;
    NullableMap(std::nullopt_t) {}
    NullableMap(std::initializer_list<value_type> entries) : entries_(NullableList<value_type>::Empty()) {
        for (const value_type& entry : entries) Add(entry.first, entry.second);
    }

    static NullableMap Empty() { return NullableMap(std::initializer_list<value_type>()); }
    bool IsAbsent() const { return entries_.IsAbsent(); }

    // Null when the map has no such key.
    const Value* Find(const auto& key) const {
        for (const value_type& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    bool contains(const auto& key) const { return Find(key) != nullptr; }
    Value ValueOr(const auto& key, Value fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }

    // Throws std::invalid_argument when the key is taken.
    void Add(Key key, Value value) {
        if (contains(key)) throw std::invalid_argument("The map already holds this key");
        entries_.emplace_back(std::move(key), std::move(value));
    }
    // Appends an entry for a new key.
    Value& operator[](const Key& key) {
        for (value_type& entry : entries_) {
            if (entry.first == key) return entry.second;
        }
        return entries_.emplace_back(key, Value()).second;
    }
    void clear() { *this = Empty(); }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool operator==(const NullableMap&) const = default;

private:
    NullableList<value_type> entries_;
};

}  // namespace Engine
