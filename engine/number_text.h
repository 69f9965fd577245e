#pragma once
// Numbers as text without the C library's printf, which would cost the page some 5 KB. The
// protected store signs floats in this text, so it must stay printf's to the byte.
#include <string>

namespace engine {

// printf's "%.<digits>g" of `value` ("%.<digits>G" when `upper`): correctly rounded, ties to
// even, trailing zeros dropped.
std::string general_text(double value, int digits, bool upper = false);

// printf's "%0<width>lld".
std::string padded_text(long long value, int width);

}  // namespace engine
