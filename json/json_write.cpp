/*
 * Builds trees of library values and turns them into JSON text. The helpers copy strings into the
 * caller's allocator; the two writing functions differ only in the library writer they hand to one
 * recursive walk, which orders members, repairs text and picks how a number is printed. No state
 * is kept between calls, and the walk leaves the tree as it was.
 */
#include "json/json_write.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "base/sort.h"

namespace numbox::json {

namespace {

std::string_view view(const Value& text) {
  return {text.GetString(), text.GetStringLength()};
}

// `text` with every byte that does not begin a valid UTF-8 sequence written as U+FFFD.
std::string valid_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    rapidjson::MemoryStream bytes(text.data() + i, text.size() - i);
    unsigned code = 0;
    if (rapidjson::UTF8<>::Decode(bytes, &code)) {
      out.append(text.data() + i, bytes.Tell());
      i += bytes.Tell();
    } else {
      // Only one byte is stepped over, so the next gets its own chance to begin a sequence: E2 82
      // 41 becomes two marks and then "A".
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

bool is_valid_utf8(std::string_view text) {
  rapidjson::MemoryStream bytes(text.data(), text.size());
  while (bytes.Tell() < text.size()) {
    unsigned code = 0;
    if (!rapidjson::UTF8<>::Decode(bytes, &code)) return false;
  }
  return true;
}

template <class Writer>
void write_text(Writer& writer, std::string_view text, bool key) {
  // Declared out here because `text` may come to point into it and must stay readable until the
  // writer has taken the bytes; valid text goes on without a copy.
  std::string mended;
  if (!is_valid_utf8(text)) {
    mended = valid_utf8(text);
    text = mended;
  }
  const auto length = static_cast<rapidjson::SizeType>(text.size());
  if (key) {
    writer.Key(text.data(), length);
  } else {
    writer.String(text.data(), length);
  }
}

// The writer's type is a parameter because the library's writer methods are not virtual: through a
// plain Writer reference the indenting one would lose its layout.
template <class Writer>
void write_value(Writer& writer, const Value& value, Keys keys) {
  if (value.IsObject()) {
    // Pointers are sorted, not the members, so the tree keeps its built order.
    std::vector<const Value::Member*> members;
    for (const auto& m : value.GetObject()) members.push_back(&m);
    if (keys == Keys::Sorted) {
      engine::sort(members.begin(), members.end(),
                   [](const Value::Member* a, const Value::Member* b) {
                     return view(a->name) < view(b->name);
                   });
    }
    writer.StartObject();
    for (const Value::Member* m : members) {
      write_text(writer, view(m->name), true);
      write_value(writer, m->value, keys);
    }
    writer.EndObject();
  } else if (value.IsArray()) {
    writer.StartArray();
    for (const Value& entry : value.GetArray()) write_value(writer, entry, keys);
    writer.EndArray();
  } else if (value.IsString()) {
    write_text(writer, view(value), false);
  } else if (value.IsBool()) {
    writer.Bool(value.GetBool());
  } else if (value.IsInt64() || value.IsUint64()) {
    // The standard library's digits, which the page has anyway, not the writer's own.
    char digits[24];
    // Only values above the signed 64-bit maximum go the unsigned way. Either takes at most 20
    // characters, and to_chars adds no terminator, hence the length taken from `end`.
    const char* end = value.IsInt64()
                          ? std::to_chars(digits, digits + sizeof digits, value.GetInt64()).ptr
                          : std::to_chars(digits, digits + sizeof digits, value.GetUint64()).ptr;
    writer.RawValue(digits, static_cast<std::size_t>(end - digits), rapidjson::kNumberType);
  } else if (value.IsDouble() && std::isfinite(value.GetDouble())) {
    writer.Double(value.GetDouble());
  } else {
    writer.Null();
  }
}

}  // namespace

Value text(std::string_view text, Allocator& allocator) {
  return Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

Value text_list(const std::vector<std::string>& texts, Allocator& allocator) {
  Value list(rapidjson::kArrayType);
  for (const std::string& t : texts) list.PushBack(text(t, allocator), allocator);
  return list;
}

// The value is moved in, not copied, and a replaced key keeps its place among the members, which
// shows in Keys::AsBuilt output. An `object` of another kind stops the program in library_misuse.
void set(Value& object, std::string_view key, Value value, Allocator& allocator) {
  // By index: the library's own iterators compare ambiguously under C++20.
  const Value::MemberIterator members = object.MemberBegin();
  for (rapidjson::SizeType i = 0; i < object.MemberCount(); ++i) {
    if (view(members[i].name) == key) {
      members[i].value = value;
      return;
    }
  }
  object.AddMember(text(key, allocator), value, allocator);
}

std::string write_json(const Value& value, Keys keys) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  write_value(writer, value, keys);
  return std::string(buffer.GetString(), buffer.GetSize());
}

std::string write_json_indented(const Value& value, Keys keys) {
  rapidjson::StringBuffer buffer;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
  writer.SetIndent(' ', 2);
  write_value(writer, value, keys);
  return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace numbox::json
