// Every length on a card is a whole number of device units times a decimal factor, formed in
// extended precision (x87 80-bit long double) and rounded to the nearest, ties to even.
#pragma once

#include <cfenv>
#include <cmath>
#include <stdexcept>

namespace ostrana {

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "card lengths need the 80-bit extended long double");

// round(v): nearest whole number, ties to the even neighbour.
inline int RoundLength(long double v) {
  if (!(v > -2147483648.0L && v < 2147483647.0L)) {
    throw std::out_of_range("length outside the page's range");
  }
  // nearbyintl honours the current rounding mode; the card code never changes it.
  return static_cast<int>(std::nearbyintl(v));
}

// a div 2: whole-number halving that drops the fraction, towards zero.
constexpr int Half(int a) {
  return a / 2;
}

}  // namespace ostrana
