#pragma once
// One door to the coroutine support of the toolchain: GCC, and clang over GCC's library, have
// <coroutine>; the web build's older clang with its libc++ only <experimental/coroutine>.
#if __has_include(<coroutine>) && \
    (!defined(__clang__) || __clang_major__ >= 15 || !__has_include(<experimental/coroutine>))
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
