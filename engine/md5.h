#pragma once
// MD5 (RFC 1321) of our own: the protected store's digests must match on every target, the
// browser included, so no system crypto library is involved.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

std::array<std::uint8_t, 16> md5(std::span<const std::uint8_t> bytes);

// The digest of the bytes as 32 lowercase hexadecimal digits.
std::string md5_hex(std::string_view utf8_bytes);

}  // namespace engine
