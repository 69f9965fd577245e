// The one reader and the one writer of JSON text: what a damaged text gives, and what a written
// tree looks like whatever it holds.
#include <gtest/gtest.h>

#include <cmath>

#include "json/json_text.h"
#include "json/json_write.h"

namespace {

using numbox::json::parse_json_text;
using numbox::json::write_json;

// Byte positions count from 0 and point at the offending place: in the second case the closing
// brace after the stray comma is byte 8. The document must be null after an error, so no half-read
// tree gets out.
TEST(JsonText, ADamagedTextIsAnErrorWithItsByteAndANullDocument) {
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "not JSON (syntax error at byte 0)"},
      {"{\"a\": 1,}", "not JSON (syntax error at byte 8)"},
      {"{\"a\": 1} {}", "not JSON (syntax error at byte 9)"},   // a second value after the first
      {"[1e400]", "not JSON (syntax error at byte 1)"},         // no double holds it
      {"[\"\xC3\x28\"]", "not JSON (syntax error at byte 2)"},  // not UTF-8
      {std::string("[\"a\0b\"]", 7), "not JSON (syntax error at byte 3)"},
      {"[NaN]", "not JSON (syntax error at byte 1)"},
      {std::string(65, '[') + std::string(65, ']'), "nested deeper than 64 levels (at byte 64)"},
  };
  // The case with a zero byte is built with an explicit length of 7, because a plain literal would
  // end at that byte. In the last case byte 64 is the 65th bracket, the first one too deep.
  for (const auto& c : cases) {
    const numbox::json::JsonText read = parse_json_text(c.text);
    EXPECT_EQ(read.error, c.error) << c.text;
    EXPECT_TRUE(read.document.IsNull()) << c.text;
  }
  // Exactly 64 levels still pass, which pins the limit from the other side.
  const numbox::json::JsonText deepest =
      parse_json_text(std::string(64, '[') + std::string(64, ']'));
  EXPECT_TRUE(deepest.ok()) << deepest.error;
}

// Lookups that find nothing give a null pointer, also on a value that is not an object, and
// text_of gives an empty string for a number, so neither needs a type check first.
TEST(JsonText, AMemberIsFoundOnlyInAnObjectAndTheLastOfARepeatedKeyCounts) {
  const numbox::json::JsonText read = parse_json_text(R"({"a": 1, "b": [2], "a": "three"})");
  ASSERT_TRUE(read.ok());
  const numbox::json::Value* a = numbox::json::member(read.document, "a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(numbox::json::text_of(*a), "three");
  EXPECT_EQ(numbox::json::member(read.document, "c"), nullptr);
  const numbox::json::Value* b = numbox::json::member(read.document, "b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(numbox::json::member(*b, "a"), nullptr) << "an array has no members";
  EXPECT_EQ(numbox::json::text_of((*b)[0]), "") << "a number is no text";
}

TEST(JsonText, AnExcerptShowsAScalarCutShortAndAContainerByItsKind) {
  // The last element is a string of 60 letters, long enough to be cut; its excerpt ends in three
  // dots with no closing quote.
  const numbox::json::JsonText read = parse_json_text(
      R"([[1,2,3], {"x": 1}, 2.5, -7, true, null, ")" + std::string(60, 'x') + R"("])");
  ASSERT_TRUE(read.ok());
  const char* expected[] = {"an array of 3",
                            "an object",
                            "2.5",
                            "-7",
                            "true",
                            "null",
                            "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..."};
  for (rapidjson::SizeType i = 0; i < 7; ++i) {
    EXPECT_EQ(numbox::json::json_excerpt(read.document[i]), expected[i]) << i;
  }
}

TEST(JsonWrite, KeysInByteOrderBrokenTextsMendedAndNoInfinities) {
  numbox::json::Document doc(rapidjson::kObjectType);
  numbox::json::Allocator& a = doc.GetAllocator();
  numbox::json::set(doc, "b", numbox::json::Value(1), a);
  numbox::json::set(doc, "a", numbox::json::Value(0.1), a);
  // The byte FF can never occur in UTF-8 and comes out as the replacement character EF BF BD,
  // while the valid pair C3 A9 after it is kept.
  numbox::json::set(doc, "B", numbox::json::text("\xFF\xC3\xA9", a), a);
  numbox::json::set(doc, "b", numbox::json::Value(2), a);  // replaces, never a second "b"
  numbox::json::Value list(rapidjson::kArrayType);
  // JSON has no spelling for NaN or infinity, so both are written as null; 1e300 is large but
  // finite and stays a number.
  list.PushBack(std::nan(""), a).PushBack(-INFINITY, a).PushBack(1e300, a);
  numbox::json::set(doc, "n", std::move(list), a);
  numbox::json::set(doc, "t", numbox::json::text_list({"\"q\"", "\n"}, a), a);
  // Members were set in the order b, a, B, n, t; the output sorts them by byte, so B (0x42) comes
  // before a (0x61).
  EXPECT_EQ(write_json(doc),
            "{\"B\":\"\xEF\xBF\xBD\xC3\xA9\",\"a\":0.1,\"b\":2,\"n\":[null,null,1e300],"
            "\"t\":[\"\\\"q\\\"\",\"\\n\"]}");
  EXPECT_EQ(numbox::json::write_json_indented(numbox::json::text_list({}, a)), "[]");
  numbox::json::Document nested(rapidjson::kObjectType);
  // Built with nested's own allocator, which has to live as long as the values in the tree.
  numbox::json::set(nested, "k", numbox::json::text_list({"x"}, nested.GetAllocator()),
                    nested.GetAllocator());
  EXPECT_EQ(numbox::json::write_json_indented(nested), "{\n  \"k\": [\n    \"x\"\n  ]\n}");
}

TEST(JsonWrite, WhatIsWrittenReadsBackTheSame) {
  // The raw literal leaves both escapes for the parser to decode. On writing, the accented letter
  // comes out as plain UTF-8, while the control character is escaped again, as JSON does not allow
  // it bare in a string.
  const std::string text = R"({"a":[1,-2,3.25,"\u00e9\u0001"],"b":{"c":true,"d":null}})";
  const numbox::json::JsonText read = parse_json_text(text);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(write_json(read.document),
            "{\"a\":[1,-2,3.25,\"\xC3\xA9\\u0001\"],\"b\":{\"c\":true,\"d\":null}}");
}

}  // namespace
