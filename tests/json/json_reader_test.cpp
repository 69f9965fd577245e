// Our JSON reader against the library's own (which the page no longer carries): the same tree,
// value kinds and double bits included, or the same error offset, for texts that probe each rule
// and for the shipped data files, whole and damaged.
#include "json/json_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using numbox::json::Document;
using numbox::json::Value;

// "" when both trees hold the same, else where they part.
std::string difference(const Value& a, const Value& b, const std::string& at = "$") {
  // Parting on unequal types first means the getters below are only called on a value of the
  // matching kind. RapidJSON gives true and false separate types, so true against false already
  // ends here.
  if (a.GetType() != b.GetType()) return at + ": types differ";
  if (a.IsNumber()) {
    // An integer can answer to several kinds at once: 7 is Int, Uint, Int64 and Uint64, while
    // 2147483648 is all of these but Int. Equal numbers with different flags would behave
    // differently for callers, so all five are compared.
    if (a.IsInt() != b.IsInt() || a.IsUint() != b.IsUint() || a.IsInt64() != b.IsInt64() ||
        a.IsUint64() != b.IsUint64() || a.IsDouble() != b.IsDouble()) {
      return at + ": number kinds differ";
    }
    // Comparing bits tells -0.0 from 0.0, which == would call equal. Uint64 is asked before Int64
    // because 9223372036854775808 and above fit only the unsigned getter; what is left for
    // GetInt64 is negative.
    const bool same = a.IsDouble() ? std::bit_cast<std::uint64_t>(a.GetDouble()) ==
                                         std::bit_cast<std::uint64_t>(b.GetDouble())
                      : a.IsUint64() ? a.GetUint64() == b.GetUint64()
                                     : a.GetInt64() == b.GetInt64();
    return same ? "" : at + ": numbers differ";
  }
  if (a.IsString()) {
    return std::string_view(a.GetString(), a.GetStringLength()) ==
                   std::string_view(b.GetString(), b.GetStringLength())
               ? ""
               : at + ": texts differ";
  }
  if (a.IsBool()) return a.GetBool() == b.GetBool() ? "" : at + ": booleans differ";
  if (a.IsArray()) {
    // Equal sizes are settled first, so b[i] stays in range in the loop.
    if (a.Size() != b.Size()) return at + ": lengths differ";
    for (rapidjson::SizeType i = 0; i < a.Size(); ++i) {
      if (std::string d = difference(a[i], b[i], at + "[" + std::to_string(i) + "]"); !d.empty())
        return d;
    }
  }
  if (a.IsObject()) {
    if (a.MemberCount() != b.MemberCount()) return at + ": member counts differ";
    const auto ma = a.MemberBegin();
    const auto mb = b.MemberBegin();
    // Members are paired by position, not looked up by name, so order counts and so does a
    // repeated key: in {"a":1,"a":2} a lookup would find the first "a" both times.
    for (rapidjson::SizeType i = 0; i < a.MemberCount(); ++i) {
      const std::string key(ma[i].name.GetString(), ma[i].name.GetStringLength());
      if (std::string d = difference(ma[i].name, mb[i].name, at + ".key"); !d.empty()) return d;
      if (std::string d = difference(ma[i].value, mb[i].value, at + "." + key); !d.empty())
        return d;
    }
  }
  // Nulls end here, with nothing to compare beyond their type, as do arrays and objects whose
  // children all agreed.
  return "";
}

// What the library's reader and ours make of `text`: "" when they agree.
std::string disagreement(const std::string& text) {
  Document library;
  // Without this flag RapidJSON lets malformed UTF-8 through inside texts. The size is passed
  // along so that a text with a zero byte is handed over whole.
  library.Parse<rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
  Document ours;
  const auto error = numbox::json::read_json(text, ours);
  // `error` holds the offset of a refusal and is empty on success. The two one-sided cases return
  // first, so both offsets exist by the time they are compared.
  if (library.HasParseError() || error) {
    if (!library.HasParseError()) return "ours refused at " + std::to_string(*error);
    if (!error) return "ours took what the library refused";
    if (*error != library.GetErrorOffset()) {
      return "refused at " + std::to_string(*error) + ", the library at " +
             std::to_string(library.GetErrorOffset());
    }
    // A refusal must also leave the document null, as it was when constructed, so a caller can't
    // pick up half a tree.
    return ours.IsNull() ? "" : "a refused text left a tree";
  }
  return difference(library, ours);
}

TEST(JsonReader, ReadsEachRuleAsTheLibraryDid) {
  // Texts with a zero byte are built with an explicit length, since a plain literal would end at
  // the zero: "[1]\0junk" needs its 8.
  const std::string texts[] = {
      // Structure, whitespace, the end of the text.
      "",
      "  \t\r\n ",
      "{}",
      "[]",
      " [ 1 , 2 ] ",
      "{\"a\":1,\"a\":2}",
      "{\"a\" 1}",
      "{\"a\":1,}",
      "{\"a\":1 \"b\":2}",
      "{1:2}",
      "[1,]",
      "[1 2]",
      "[",
      "{",
      "{\"a\"",
      "{\"a\":",
      "[1] [2]",
      "[1]x",
      "null",
      "nul",
      "nulL",
      "true",
      "tru",
      "false",
      "fals",
      "[true,false,null]",
      "x",
      "}",
      "]",
      "[[[]]]",
      "{\"a\":{\"b\":[{}]}}",
      std::string("[1]\0junk", 8),
      std::string("[1\0]", 4),
      std::string("\0[1]", 4),
      // Byte-order marks, whole or in part.
      "\xEF\xBB\xBF[1]",
      "\xBB[1]",
      "\xEF\xBF[1]",
      "\xEF[1]",
      "\xBF\xBB[1]",
      // Integers at each limit of each kind.
      "0",
      "-0",
      "7",
      "-7",
      "2147483647",
      "2147483648",
      "-2147483648",
      "-2147483649",
      "4294967295",
      "4294967296",
      "9223372036854775807",
      "9223372036854775808",
      "-9223372036854775808",
      "-9223372036854775809",
      "18446744073709551615",
      "18446744073709551616",
      "123456789012345678901234567890",
      "01",
      "-",
      "-x",
      "+1",
      "--1",
      // Fractions and exponents.
      "0.5",
      "-0.0",
      "1.",
      "1.x",
      ".5",
      "3.14159265358979323846264338327950288",
      "1e2",
      "1E2",
      "1e+2",
      "1e-2",
      "1e",
      "1e+",
      "1e-",
      "2.5e-3",
      "1e308",
      "1.7976931348623157e308",
      "1.8e308",
      "9.9e308",
      "1e309",
      "1e400",
      "[1e400]",
      "1e-400",
      "1e-324",
      "4.9e-324",
      "2.2250738585072014e-308",
      "0.0000000000000000000000000000001e-300",
      "1e-99999999999999",
      "12345678901234567890.123e5",
      "9007199254740993.5",
      "0.1000000000000000055511151231257827",
      "123.456e-7",
      std::string(320, '9'),
      "0." + std::string(400, '0') + "1",
      // Texts: escapes, surrogates, control bytes, UTF-8 whole and broken.
      "\"\"",
      "\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"",
      "\"\\x\"",
      "\"\\",
      "\"\\u0041\"",
      "\"\\u00e9\\u00E9\"",
      "\"\\u0000\"",
      "\"\\u12G4\"",
      "\"\\u12\"",
      "\"\\uD83D\\uDE00\"",
      "\"\\uD83D\"",
      "\"\\uD83Dx\"",
      "\"\\uD83D\\u0041\"",
      "\"\\uDE00\"",
      "\"\\uD83D\\uDBFF\"",
      "\"abc",
      "\"a\tb\"",
      "\"a\x1f\"",
      std::string("\"a\0b\"", 5),
      "\"\xC3\xA9\"",
      "\"\xC3\x28\"",
      "\"\xC3\"",
      "\"\xC0\x80\"",
      "\"\xC1\xBF\"",
      "\"\xE0\x80\x80\"",
      "\"\xE0\xA0\x80\"",
      "\"\xED\x9F\xBF\"",
      "\"\xED\xA0\x80\"",
      "\"\xEF\xBF\xBF\"",
      "\"\xF0\x8F\xBF\xBF\"",
      "\"\xF0\x90\x80\x80\"",
      "\"\xF4\x8F\xBF\xBF\"",
      "\"\xF4\x90\x80\x80\"",
      "\"\xF5\x80\x80\x80\"",
      "\"\xFF\"",
      "\"\x80\"",
      "\"\xE2\x82\"",
      "\"\xE2\x82\xAC\"",
      "{\"\xC3\x28\":1}",
      "{\"k\\u00e9\":\"v\"}",
  };
  // EXPECT keeps going after a failure, so one run lists every text the readers part on.
  for (const std::string& text : texts) EXPECT_EQ(disagreement(text), "") << text;
}

TEST(JsonReader, ReadsTheShippedDataWholeAndDamagedAsTheLibraryDid) {
  // A fixed seed gives the same run of numbers each time. The state carries on from file to file,
  // so the damage a file gets depends on those visited before it.
  std::uint32_t state = 12345;
  const auto next = [&state] {
    // The unsigned product wraps modulo 2^32, which is well defined. The low bits of such a
    // generator repeat quickly, the lowest two every 4 steps, and `% 4` below would use just
    // those, so 8 bits are shifted out. The first call returns 342300.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  const std::string damage = "{}[]\",:\\-+.eE0159 \n\x80\xC3\xED\xF0\xFF";
  for (const auto& entry : std::filesystem::directory_iterator(NUMBOX_DATA_DIR)) {
    if (entry.path().extension() != ".json") continue;
    // Binary mode keeps the bytes as stored; translated line ends would shift the error offsets.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    ASSERT_EQ(disagreement(text), "") << entry.path();
    // Copies each damaged a few bytes at a time: replaced, dropped, put in, or cut short.
    for (int copy = 0; copy < 150; ++copy) {
      std::string damaged = text;
      // A drop or a cut can empty the text, and the modulo below would then divide by zero.
      for (int k = 0; k < 3 && !damaged.empty(); ++k) {
        const std::size_t at = next() % damaged.size();
        const char c = damage[next() % damage.size()];
        switch (next() % 4) {
          case 0:
            damaged[at] = c;
            break;
          case 1:
            damaged.erase(at, 1);
            break;
          case 2:
            damaged.insert(at, 1, c);
            break;
          default:
            // Cuts away the byte at `at` and all after it; an `at` of 0 leaves nothing and ends
            // the rounds for this copy.
            damaged.resize(at);
            break;
        }
      }
      // Damage may still leave valid JSON, say one digit put for another; then the trees must
      // match instead of the offsets.
      ASSERT_EQ(disagreement(damaged), "") << entry.path() << " copy " << copy;
    }
  }
}

}  // namespace
