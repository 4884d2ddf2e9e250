#pragma once
// The coroutine library under its standard names. The browser build's standard library only
// has the pre-standard <experimental/coroutine>; its names are brought into std so the
// routines read the same everywhere.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// The compiler finds the traits there itself and says that it will stop doing so, at every
// coroutine of every file that includes this; that compiler and library go together.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
