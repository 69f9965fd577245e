#pragma once
// The one holder of a callable kept for later (an action, a tween's step, an answer). It moves but
// never copies, so a kind of callable costs the page one call function, plus a drop function when
// it owns something, where std::function gave each a whole table of them. A small plain callable
// (a lambda of a pointer or two) lives inside; a bigger one on the heap. No includes of ours:
// every layer may use it.
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

namespace callback_parts {
inline void free_object(void* at) {
  ::operator delete(*static_cast<void**>(at));
}
}  // namespace callback_parts

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
  template <class F>
  static constexpr bool kInside = sizeof(F) <= 2 * sizeof(void*) &&
                                  alignof(F) <= alignof(void*) && std::is_trivially_copyable_v<F>;

 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class F, class Stored = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<Stored, Callback> &&
                                     std::is_invocable_r_v<R, Stored&, Args...>>>
  Callback(F&& f) {
    static_assert(alignof(Stored) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    if constexpr (kInside<Stored>) {
      ::new (static_cast<void*>(storage_)) Stored(std::forward<F>(f));
      call_ = [](void* at, Args... args) -> R {
        return (*static_cast<Stored*>(at))(std::forward<Args>(args)...);
      };
    } else {
      void* object = ::operator new(sizeof(Stored));
      ::new (object) Stored(std::forward<F>(f));
      std::memcpy(storage_, &object, sizeof object);
      call_ = [](void* at, Args... args) -> R {
        return (**static_cast<Stored**>(at))(std::forward<Args>(args)...);
      };
      if constexpr (std::is_trivially_destructible_v<Stored>) {
        drop_ = &callback_parts::free_object;
      } else {
        drop_ = [](void* at) {
          Stored* held = *static_cast<Stored**>(at);
          held->~Stored();
          ::operator delete(held);
        };
      }
    }
  }
  Callback(Callback&& other) noexcept { take(other); }
  Callback& operator=(Callback&& other) noexcept {
    if (this != &other) {
      reset();
      take(other);
    }
    return *this;
  }
  Callback& operator=(std::nullptr_t) {
    reset();
    return *this;
  }
  ~Callback() { reset(); }

  explicit operator bool() const { return call_ != nullptr; }
  R operator()(Args... args) const { return call_(storage_, std::forward<Args>(args)...); }

 private:
  void take(Callback& other) {
    std::memcpy(storage_, other.storage_, sizeof storage_);
    call_ = std::exchange(other.call_, nullptr);
    drop_ = std::exchange(other.drop_, nullptr);
  }
  void reset() {
    if (drop_ != nullptr) drop_(storage_);
    call_ = nullptr;
    drop_ = nullptr;
  }

  alignas(void*) mutable unsigned char storage_[2 * sizeof(void*)] = {};
  R (*call_)(void*, Args...) = nullptr;
  void (*drop_)(void*) = nullptr;
};

}  // namespace engine
