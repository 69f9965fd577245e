#pragma once
// Which class an object is, without the compiler's run-time type information (the page is some
// 7 KB gzip smaller built without it). A class names itself and its base once, inside its
// public part:
//
//   class Spinner : public engine::Behaviour {
//    public:
//     ENGINE_KIND(Spinner, engine::Behaviour);
//
// and `kind_cast<Spinner>(behaviour)` then finds a Spinner or anything derived from one. A class
// without the line counts as its base; asking for it by name does not compile.
#include <type_traits>

namespace engine {

using KindId = const void*;

template <class T>
struct KindTag {
  static constexpr char tag = 0;
};
// One address per class, the same in every file.
template <class T>
constexpr KindId kind_id() {
  return &KindTag<T>::tag;
}

// `T*` when `from` is a T (or derives from one), else null. `From` is a root of kinds
// (Behaviour, WorldContext) or derives from one.
template <class T, class From>
T* kind_cast(From* from) {
  static_assert(std::is_same_v<typename T::KindSelf, std::remove_const_t<T>>,
                "the class needs ENGINE_KIND(itself, its base)");
  if (from == nullptr || !from->is_kind(kind_id<std::remove_const_t<T>>())) return nullptr;
  return static_cast<T*>(from);
}

}  // namespace engine

// The readable kind for log lines, the test `kind_cast` asks, and the name it checks against.
#define ENGINE_KIND(Self, Base)                                          \
  const char* kind() const override {                                    \
    return #Self;                                                        \
  }                                                                      \
  bool is_kind(::engine::KindId wanted) const override {                 \
    return wanted == ::engine::kind_id<Self>() || Base::is_kind(wanted); \
  }                                                                      \
  using KindSelf = Self
