#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

enum class StoreFailure {
    Argument,
    FileNotFound,
    KeyNotFound,
    TypeMismatch,
    Format,
    UnsupportedKind,
    NotSupported,
    InvalidCast,
    IndexOutOfRange,
    Storage,
    // Another process holds the file's lock.
    Busy,
};

// Every failure of the save-file store.
class StoreError : public std::runtime_error {
public:
    StoreError(StoreFailure failure, const std::string& message) : std::runtime_error(message), failure_(failure) {}

    StoreFailure Failure() const { return failure_; }

private:
    StoreFailure failure_;
};

}  // namespace Engine
