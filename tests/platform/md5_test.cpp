/*
 * Compares the engine's MD5 with two independent sources: published digests written out as text,
 * and OpenSSL run on the same bytes. The OpenSSL comparison covers short inputs of every length,
 * UTF-8 text and long inputs. The last test checks the raw digest, while the others go through the
 * hex form.
 */
#include "engine/md5.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

namespace {

// Gives lowercase hex, the form md5_hex is compared in. Each byte becomes two digits, high half
// first: 0xd4 adds 'd' and then '4'. OpenSSL sets size to 16 for MD5, so the result has 32
// characters.
std::string openssl_md5_hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EXPECT_EQ(EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr), 1);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0x0f];
  }
  return hex;
}

TEST(Md5, MatchesTheRfc1321TestSuite) {
  const struct {
    const char* text;
    const char* digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::md5_hex(c.text), c.digest) << '"' << c.text << '"';
}

// Every length up to 200 crosses the padding boundaries at 55/56 and 64 bytes (one or two final
// blocks) and uses bytes above 0x7f.
TEST(Md5, MatchesOpenSslForEveryLengthUpTo200) {
  for (std::size_t length = 0; length <= 200; ++length) {
    std::string bytes(length, '\0');
    // The length is mixed into each byte, so two inputs of different length do not simply share a
    // prefix. For length 2 the bytes are 17 and 148.
    for (std::size_t i = 0; i < length; ++i) bytes[i] = char((i * 131 + length * 7 + 3) & 0xff);
    EXPECT_EQ(engine::md5_hex(bytes), openssl_md5_hex(bytes)) << "length " << length;
  }
}

TEST(Md5, MatchesOpenSslOnUtf8AndLongTexts) {
  std::string long_korean;
  while (long_korean.size() < 3000) long_korean += "숫자 상자를 밀어 문에 맞는 수를 만드세요. ";
  const std::vector<std::string> texts = {
      "안녕하세요",
      "int_abcdefghij0123456789_k3y5ecr3_12345",
      "string_abcdefghij0123456789_k3y5ecr3_한국어와 English 섞인 글",
      "float_abcdefghij0123456789_k3y5ecr3_-1235",
      long_korean,
      std::string(1 << 20, 'x'),
  };
  for (const std::string& text : texts) {
    // A failure names only the size, since the longest text is 1,048,576 bytes.
    EXPECT_EQ(engine::md5_hex(text), openssl_md5_hex(text)) << text.size() << " bytes";
  }
}

TEST(Md5, RawDigestIsTheBytesOfTheHexText) {
  const std::string text = "message digest";
  const auto digest = engine::md5(std::span<const std::uint8_t>(
      reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  // The same digest as "message digest" has in the RFC cases, two hex digits to a byte: "f96b"
  // gives 0xf9, 0x6b.
  const std::uint8_t expected[16] = {0xf9, 0x6b, 0x69, 0x7d, 0x7c, 0xb7, 0x93, 0x8d,
                                     0x52, 0x5a, 0x2f, 0x31, 0xaa, 0xf1, 0x61, 0xd0};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(digest[i], expected[i]) << "byte " << i;
}

}  // namespace
