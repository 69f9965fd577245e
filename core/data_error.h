#pragma once
// A shipped data value that cannot be read. The reason (file, stage and field) travels back as a
// value to the operation that needed it; that operation hands it to World::fail and returns, the
// runtime logs it, and the rest of the game runs on.
#include <optional>
#include <string>
#include <utility>

namespace numbox {

struct DataError {
  std::string message;
};

// A value read from data, or the DataError that says why there is none.
template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(DataError error) : error_(std::move(error.message)) {}

  explicit operator bool() const { return value_.has_value(); }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return &*value_; }
  const std::string& error() const { return error_; }

 private:
  std::optional<T> value_;
  std::string error_;
};

// Done, or the DataError that stopped it.
template <>
class Result<void> {
 public:
  Result() = default;
  Result(DataError error) : failed_(true), error_(std::move(error.message)) {}

  explicit operator bool() const { return !failed_; }
  const std::string& error() const { return error_; }

 private:
  bool failed_ = false;
  std::string error_;
};

}  // namespace numbox
