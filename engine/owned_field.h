#pragma once
// A field everyone may read and only its owner writes: the owner's operations are the one way a
// change comes in, so a reader looking for who changes it finds them in one class.
namespace engine {

template <class T, class Owner>
class OwnedField {
 public:
  OwnedField(T value = {}) : value_(value) {}  // NOLINT: reads as the value it holds
  operator T() const { return value_; }        // NOLINT
  T get() const { return value_; }

 private:
  friend Owner;
  OwnedField& operator=(T value) {
    value_ = value;
    return *this;
  }
  T value_;
};

}  // namespace engine
