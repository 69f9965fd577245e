#pragma once
// The JSON library as the whole project uses it: every file includes it through here, so its
// settings are the same everywhere. The code around it raises no exceptions and checks each
// value's kind before reading it; an access of the wrong kind is a fault of ours, and it stops
// the program with a line naming where, in every build (the library's default is assert(), gone
// in a release, which would read a wrong value on quietly).
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace numbox::json {
// Without printf, which the page does not carry.
[[noreturn]] inline void library_misuse(const char* file, int line) {
  char number[16] = {};
  std::to_chars(number, number + sizeof number - 1, line);
  std::fputs("JSON value read as the wrong kind (", stderr);
  std::fputs(file, stderr);
  std::fputs(":", stderr);
  std::fputs(number, stderr);
  std::fputs(")\n", stderr);
  std::abort();
}
}  // namespace numbox::json

#define RAPIDJSON_ASSERT(x) \
  ((x) ? static_cast<void>(0) : ::numbox::json::library_misuse(__FILE__, __LINE__))

// The powers of ten numbers are read with (json/json_reader.cpp) come from json/pow10.cpp, not the
// library's table of all 309 (2.5 KB the page cannot compress): its own definition stays out.
#define RAPIDJSON_POW10_
namespace rapidjson::internal {
double Pow10(int n);  // 10^n for 0 <= n <= 308, correctly rounded: the table's values
}  // namespace rapidjson::internal

#include <rapidjson/document.h>

namespace numbox::json {
using Value = rapidjson::Value;
using Document = rapidjson::Document;
using Allocator = rapidjson::Document::AllocatorType;
}  // namespace numbox::json
