#pragma once
// The one way the project writes JSON: a tree of values built with these helpers, then written
// whole. Object keys come out in byte order, so a report lists its fields the same way in every
// run whatever order the code filled them in (or as built, for a file laid out for people to read);
// a text that is not valid UTF-8 has each broken
// byte written as U+FFFD; a number that is not finite (JSON has none) is written as null.
#include <string>
#include <string_view>
#include <vector>

#include "json/rapidjson.h"

namespace numbox::json {

// A text value holding its own copy of `text`.
Value text(std::string_view text, Allocator& allocator);

// An array of text values, each with its own copy.
Value text_list(const std::vector<std::string>& texts, Allocator& allocator);

// Sets `key` of the object `object` to `value`, replacing what the key held.
void set(Value& object, std::string_view key, Value value, Allocator& allocator);

enum class Keys { Sorted, AsBuilt };
// Compact.
std::string write_json(const Value& value, Keys keys = Keys::Sorted);
// Each member and entry on its own line, indented by two spaces (a function of its own, so the
// page, which writes compact only, carries no indenting writer).
std::string write_json_indented(const Value& value, Keys keys = Keys::Sorted);

}  // namespace numbox::json
