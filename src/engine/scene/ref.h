#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace Engine {

// Thrown when a Ref is followed although it is empty or its object is gone.
class EmptyRefError : public std::runtime_error {
public:
    EmptyRefError() : std::runtime_error("A reference was followed to an object that is absent or destroyed") {}
};

// Base of everything that a Ref can point to.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    bool IsAlive() const { return *alive_; }

protected:
    ~Referable() { Expire(); }
    void Expire() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A handle that owns nothing. It reads as empty once its object is destroyed, and throws when followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? static_cast<const Referable*>(target)->alive_ : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Null when empty.
    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = Get()) return target;
        throw EmptyRefError();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace Engine
