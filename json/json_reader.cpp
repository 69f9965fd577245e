/*
 * Turns JSON text into a rapidjson document by recursive descent, in one pass. read_json sets a
 * Reader over the text; value looks at one byte and hands over to the method for that kind of
 * value, and object and array call value again for what they hold. They share one read position,
 * which moves forward only. The first false return travels straight up to read_json, which gives
 * back the byte offset that fail noted.
 */
#include "json/json_reader.h"

#include <cstdint>
#include <string>

namespace numbox::json {

namespace {

// A method for a piece of JSON starts on its first byte and, on success, ends just past its last;
// the space between pieces is skipped by the callers. Each level of nesting recurses and none is
// counted here, so the depth has to be limited before the text arrives.
class Reader {
 public:
  Reader(std::string_view text, Allocator& allocator)
      : s_(reinterpret_cast<const unsigned char*>(text.data())), n_(text.size()), a_(allocator) {
    // Each byte of a byte-order mark is passed over on its own, as the library's reader does.
    for (const unsigned char mark : {0xEFu, 0xBBu, 0xBFu}) {
      if (peek() == mark) ++i_;
    }
  }

  // The whole text as one value into `root`; false with `error_at` set when it is no JSON.
  bool document(Value& root) {
    skip_space();
    // Blank text fails at its end: an empty one at 0, two spaces at 2. After the value just space
    // may remain, so "1 2" fails at 2.
    if (peek() == 0) return fail(i_);
    if (!value(root)) return false;
    skip_space();
    return peek() == 0 || fail(i_);
  }

  std::size_t error_at = 0;

 private:
  // A NUL byte ends the text as its end does.
  unsigned char peek() const { return i_ < n_ ? s_[i_] : 0; }
  unsigned char take() { return i_ < n_ ? s_[i_++] : 0; }
  bool consume(unsigned char c) {
    if (peek() != c) return false;
    ++i_;
    return true;
  }
  bool fail(std::size_t at) {
    error_at = at;
    return false;
  }
  static bool digit(unsigned char c) { return c >= '0' && c <= '9'; }

  void skip_space() {
    while (peek() == ' ' || peek() == '\n' || peek() == '\r' || peek() == '\t') ++i_;
  }

  bool value(Value& out) {
    switch (peek()) {
      case 'n':
        return word("null") && (out.SetNull(), true);
      case 't':
        return word("true") && (out.SetBool(true), true);
      case 'f':
        return word("false") && (out.SetBool(false), true);
      case '"':
        return text(out);
      case '{':
        return object(out);
      case '[':
        return array(out);
      default:
        return number(out);
    }
  }

  // A literal whose first letter is the one peeked.
  bool word(const char* letters) {
    ++i_;
    for (const char* c = letters + 1; *c != 0; ++c) {
      if (!consume(static_cast<unsigned char>(*c))) return fail(i_);
    }
    return true;
  }

  bool object(Value& out) {
    ++i_;
    out.SetObject();
    skip_space();
    if (consume('}')) return true;
    for (;;) {
      // Also reached after a comma, so a trailing one is refused: {"a":1,} fails at 7, on the
      // brace.
      if (peek() != '"') return fail(i_);
      Value name;
      if (!text(name)) return false;
      skip_space();
      if (!consume(':')) return fail(i_);
      skip_space();
      Value member;
      if (!value(member)) return false;
      // Appended with no search for an equal name, so duplicates stay, in the order of the text.
      // AddMember moves from name and member and leaves both null.
      out.AddMember(name, member, a_);
      skip_space();
      if (consume(',')) {
        skip_space();
      } else if (consume('}')) {
        return true;
      } else {
        return fail(i_);
      }
    }
  }

  bool array(Value& out) {
    ++i_;
    out.SetArray();
    skip_space();
    if (consume(']')) return true;
    for (;;) {
      Value entry;
      if (!value(entry)) return false;
      out.PushBack(entry, a_);
      skip_space();
      if (consume(',')) {
        skip_space();
      } else if (consume(']')) {
        return true;
      } else {
        return fail(i_);
      }
    }
  }

  // Four hex digits of a \u escape; an error lies at the escape's backslash.
  bool hex4(std::size_t escape, unsigned& code) {
    code = 0;
    for (int k = 0; k < 4; ++k) {
      const unsigned char c = peek();
      unsigned v;
      if (digit(c)) {
        v = c - '0';
      } else if (c >= 'A' && c <= 'F') {
        v = c - 'A' + 10;
      } else if (c >= 'a' && c <= 'f') {
        v = c - 'a' + 10;
      } else {
        return fail(escape);
      }
      code = code << 4 | v;
      ++i_;
    }
    return true;
  }

  static void put_code(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | code >> 18);
      out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // The length of the well-formed UTF-8 sequence at the read position (no overlong form, no
  // surrogate, nothing past U+10FFFF), 0 for none.
  std::size_t sequence() const {
    const unsigned char c = peek();
    std::size_t length;
    // Narrowing this range for four lead bytes shuts out overlong forms (E0, F0), surrogates (ED)
    // and codes past U+10FFFF (F4).
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return 0;
    }
    if (n_ - i_ < length) return 0;
    if (s_[i_ + 1] < low || s_[i_ + 1] > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
      if (s_[i_ + k] < 0x80 || s_[i_ + k] > 0xBF) return 0;
    }
    return length;
  }

  bool text(Value& out) {
    ++i_;
    std::string bytes;
    for (;;) {
      const unsigned char c = peek();
      if (c == '\\') {
        const std::size_t escape = i_++;
        const unsigned char e = take();
        switch (e) {
          case '"':
          case '\\':
          case '/':
            bytes += static_cast<char>(e);
            break;
          case 'b':
            bytes += '\b';
            break;
          case 'f':
            bytes += '\f';
            break;
          case 'n':
            bytes += '\n';
            break;
          case 'r':
            bytes += '\r';
            break;
          case 't':
            bytes += '\t';
            break;
          case 'u': {
            unsigned code;
            if (!hex4(escape, code)) return false;
            // A high surrogate takes the low one after it; a low one alone stays as written.
            if (code >= 0xD800 && code <= 0xDBFF) {
              unsigned low;
              if (!consume('\\') || !consume('u')) return fail(escape);
              if (!hex4(escape, low)) return false;
              if (low < 0xDC00 || low > 0xDFFF) return fail(escape);
              // D83D DE00 gives 3D << 10 | 200 = F600, and with 10000 added 1F600 (all in hex).
              code = ((code - 0xD800) << 10 | (low - 0xDC00)) + 0x10000;
            }
            put_code(bytes, code);
            break;
          }
          default:
            return fail(escape);
        }
      } else if (c == '"') {
        ++i_;
        out.SetString(bytes.data(), static_cast<rapidjson::SizeType>(bytes.size()), a_);
        return true;
      } else if (c < 0x20) {
        // Catches the end of the text as well, where peek gives 0: an unclosed "ab fails at 3.
        return fail(i_);
      } else if (c < 0x80) {
        bytes += static_cast<char>(c);
        ++i_;
      } else {
        const std::size_t length = sequence();
        if (length == 0) return fail(i_);
        bytes.append(reinterpret_cast<const char*>(s_ + i_), length);
        i_ += length;
      }
    }
  }

  // 10^p of `d` as the library's normal precision has it: one multiplication or division by an
  // exact power, in two steps below 10^-308.
  static double scaled(double d, int p) {
    const auto fast = [](double x, int e) {
      if (e < -308) return 0.0;
      return e >= 0 ? x * rapidjson::internal::Pow10(e) : x / rapidjson::internal::Pow10(-e);
    };
    // A power of -310 divides by 1e308 and then by 100, since the table of powers ends at 308.
    // When more than 308 places are left for the second step, the result is 0.
    if (p < -308) return fast(fast(d, -308), p + 308);
    return fast(d, p);
  }

  // Reads the digits once, in the narrowest holder that fits: small, then big, then d. Each switch
  // leaves the digit that did not fit unread for the next loop. A number refused for its size is
  // reported at its start, a malformed one at the byte in the way.
  bool number(Value& out) {
    const std::size_t start = i_;
    const bool minus = consume('-');
    unsigned small = 0;
    std::uint64_t big = 0;
    bool use_big = false, use_double = false;
    double d = 0;
    int digits = 0;  // significant digits after the first
    if (peek() == '0') {
      // A leading zero stands alone: in the text 01 the 1 is left over, and document refuses it at
      // 1.
      ++i_;
    } else if (peek() >= '1' && peek() <= '9') {
      small = take() - '0';
      // The largest magnitude an int (negative) or an unsigned holds.
      const unsigned limit = minus ? 214748364 : 429496729;
      const unsigned char last = minus ? '8' : '5';
      while (digit(peek())) {
        // 4294967295 still fits: small equals the limit at 429496729 and 5 is not past last. With
        // a final 6 the loop stops and big carries on from 429496729.
        if (small >= limit && (small != limit || peek() > last)) {
          big = small;
          use_big = true;
          break;
        }
        small = small * 10 + (take() - '0');
        ++digits;
      }
    } else {
      return fail(i_);
    }
    if (use_big) {
      // The same test for 64 bits: up to 18446744073709551615, or 9223372036854775808 after a
      // minus.
      const std::uint64_t limit =
          minus ? std::uint64_t{0x0CCCCCCCCCCCCCCC} : std::uint64_t{0x1999999999999999};
      const unsigned char last = minus ? '8' : '5';
      while (digit(peek())) {
        if (big >= limit && (big != limit || peek() > last)) {
          d = static_cast<double>(big);
          use_double = true;
          break;
        }
        big = big * 10 + (take() - '0');
        ++digits;
      }
    }
    if (use_double) {
      while (digit(peek())) {
        if (d >= 1.7976931348623157e307) return fail(start);
        d = d * 10 + (take() - '0');
      }
    }
    // Counts the fraction digits folded into the significand, as a negative power: 1.25 becomes
    // 125 with -2 and is divided by 100 at the end.
    int exp_frac = 0;
    if (consume('.')) {
      if (!digit(peek())) return fail(i_);
      if (!use_double) {
        if (!use_big) big = small;
        // Exact while the significand stays within a double's 53 bits.
        while (digit(peek()) && big <= std::uint64_t{0x1FFFFFFFFFFFFF}) {
          big = big * 10 + (take() - '0');
          --exp_frac;
          if (big != 0) ++digits;
        }
        d = static_cast<double>(big);
        use_double = true;
      }
      while (digit(peek())) {
        const unsigned char c = take();
        // Further digits are read but dropped, and exp_frac stays as it is, so the scale still
        // fits d.
        if (digits < 17) {
          d = d * 10.0 + (c - '0');
          --exp_frac;
          if (d > 0.0) ++digits;
        }
      }
    }
    int exp = 0;
    if (consume('e') || consume('E')) {
      if (!use_double) {
        d = static_cast<double>(use_big ? big : small);
        use_double = true;
      }
      bool exp_minus = false;
      if (!consume('+')) exp_minus = consume('-');
      if (!digit(peek())) return fail(i_);
      exp = take() - '0';
      if (exp_minus) {
        while (digit(peek())) {
          exp = exp * 10 + (take() - '0');
          // Keeps exp within an int: from below this limit one more digit gives at most
          // 2147483639. The digits after that are skipped, as scaled gives 0 for so low a power
          // anyway.
          if (exp >= 214748364) {
            while (digit(peek())) ++i_;
          }
        }
        exp = -exp;
      } else {
        // 0.001e311 has exp_frac -3, so 311 is allowed and the final power is 308, the table's
        // last; 1e309 is refused.
        const int most = 308 - exp_frac;
        while (digit(peek())) {
          exp = exp * 10 + (take() - '0');
          if (exp > most) return fail(start);
        }
      }
    }
    if (use_double) {
      d = scaled(d, exp + exp_frac);
      out.SetDouble(minus ? -d : d);
    } else if (use_big) {
      if (minus) {
        // Negated as unsigned, so 9223372036854775808, which no int64_t holds, still becomes the
        // lowest one. The int case below works alike.
        out.SetInt64(static_cast<std::int64_t>(~big + 1));
      } else {
        out.SetUint64(big);
      }
    } else if (minus) {
      out.SetInt(static_cast<int>(~small + 1));
    } else {
      out.SetUint(small);
    }
    return true;
  }

  const unsigned char* s_;
  std::size_t n_;
  std::size_t i_ = 0;
  Allocator& a_;
};

}  // namespace

// An empty result means success; an offset of 0 is a real error, as for an empty text. On failure
// the half-built tree is dropped and the document is left null.
std::optional<std::size_t> read_json(std::string_view text, Document& document) {
  Reader reader(text, document.GetAllocator());
  Value& root = document;
  if (reader.document(root)) return std::nullopt;
  document.SetNull();
  return reader.error_at;
}

}  // namespace numbox::json
