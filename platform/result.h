// Result<T>: a value or the reason there is none.
//
// The codecs and file loaders return this instead of throwing: a caller
// checks ok() and then reads value(), or reads error() for a short,
// human-readable reason. value() requires ok(); error() is empty when ok().
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vorn {

template <class T>
class Result {
 public:
  static Result Ok(T value) {
    Result r;
    r.value_ = std::move(value);
    return r;
  }
  static Result Fail(std::string why) {
    Result r;
    r.error_ = std::move(why);
    return r;
  }

  bool ok() const { return value_.has_value(); }
  const T& value() const& { return *value_; }
  T&& value() && { return std::move(*value_); }
  const std::string& error() const { return error_; }

 private:
  Result() = default;
  std::optional<T> value_;
  std::string error_;
};

}  // namespace vorn
