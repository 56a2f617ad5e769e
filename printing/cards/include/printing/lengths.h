// Every length on a card is a whole number of device units times a decimal factor, formed in
// extended precision and rounded to the nearest whole number, ties to even.
//
// Extended precision is the x87's 80-bit format: a 64-bit significand, every operation rounded to
// the nearest, ties to even. It is computed here with 64-bit integers alone, so that every
// platform (x86, 32- and 64-bit ARM) forms the same lengths and prints the same cards.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace ostrana {

// A number with a 64-bit significand: the result of each operation is the exact result rounded
// to 64 significant bits, to the nearest, ties to the even significand, as the x87 computes it.
// The exponent is unbounded: card lengths lie far inside the x87's range, so neither overflow
// nor subnormal numbers arise.
class Extended {
 public:
  constexpr Extended() = default;  // +0

  // Whole numbers enter exactly, and implicitly, as they would into a long double.
  template <std::integral I>
  constexpr Extended(I n) : Extended(n < 0, Magnitude(n), 0) {
    static_assert(sizeof(I) <= sizeof(std::uint64_t), "whole numbers of at most 64 bits");
  }

  // A double-precision value enters exactly, through FromDouble; a bare double is refused so that
  // no factor becomes a double by accident.
  Extended(double) = delete;
  Extended(long double) = delete;
  Extended(float) = delete;

  static constexpr Extended FromDouble(double d);

  // numerator / 10^decimals, rounded once to the nearest extended value, ties to even: how a
  // decimal factor is held.
  static constexpr Extended FromDecimal(std::uint64_t numerator, int decimals);

  constexpr bool Negative() const { return negative_; }
  // The value is ±Significand() × 2^Exponent(); the significand is 0 or has its top bit set.
  constexpr int Exponent() const { return exponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

  constexpr Extended operator-() const {
    Extended r = *this;
    r.negative_ = !negative_;
    return r;
  }
  friend constexpr Extended operator*(const Extended& a, const Extended& b);
  friend constexpr Extended operator+(const Extended& a, const Extended& b);
  friend constexpr Extended operator-(const Extended& a, const Extended& b) { return a + -b; }
  // The same sign, exponent and significand: -0 and +0 differ.
  friend constexpr bool operator==(const Extended&, const Extended&) = default;

 private:
  // A 128-bit unsigned whole number, in two halves: the exact products and sums before rounding.
  struct Wide {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
    friend constexpr auto operator<=>(const Wide&, const Wide&) = default;
  };

  template <std::integral I>
  static constexpr std::uint64_t Magnitude(I n) {
    const auto u = static_cast<std::uint64_t>(n);
    return n < 0 ? std::uint64_t{0} - u : u;
  }

  // ±m × 2^e for an m of at most 64 bits, normalised; exact.
  constexpr Extended(bool negative, std::uint64_t m, int e) : negative_(negative) {
    if (m != 0) {
      const int shift = std::countl_zero(m);
      significand_ = m << shift;
      exponent_ = e - shift;
    }
  }

  static constexpr Wide ShiftLeft(Wide v, int n) {  // 0 <= n < 128
    if (n == 0) {
      return v;
    }
    if (n < 64) {
      return {(v.hi << n) | (v.lo >> (64 - n)), v.lo << n};
    }
    return {v.lo << (n - 64), 0};
  }

  static constexpr Wide ShiftRight(Wide v, int n) {  // 0 <= n < 128
    if (n == 0) {
      return v;
    }
    if (n < 64) {
      return {v.hi >> n, (v.lo >> n) | (v.hi << (64 - n))};
    }
    return {0, v.hi >> (n - 64)};
  }

  static constexpr Wide Add(Wide a, Wide b) {
    const std::uint64_t lo = a.lo + b.lo;
    return {a.hi + b.hi + (lo < a.lo ? 1 : 0), lo};
  }

  static constexpr Wide Subtract(Wide a, Wide b) {  // a >= b
    return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
  }

  static constexpr Wide Multiply(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kLow = 0xFFFFFFFFu;
    const std::uint64_t a0 = a & kLow;
    const std::uint64_t a1 = a >> 32;
    const std::uint64_t b0 = b & kLow;
    const std::uint64_t b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0;
    const std::uint64_t p01 = a0 * b1;
    const std::uint64_t p10 = a1 * b0;
    const std::uint64_t mid = (p00 >> 32) + (p01 & kLow) + (p10 & kLow);
    return {a1 * b1 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & kLow)};
  }

  // ±m × 2^e rounded to 64 significant bits, to the nearest, ties to even.
  static constexpr Extended Round(bool negative, Wide m, int e) {
    if (m.hi == 0) {
      return {negative, m.lo, e};
    }
    const int drop = 64 - std::countl_zero(m.hi);  // bits below the 64 kept, 1 to 64
    std::uint64_t kept = ShiftRight(m, drop).lo;
    const Wide rest = Subtract(m, ShiftLeft({0, kept}, drop));
    const Wide half = ShiftLeft({0, 1}, drop - 1);
    e += drop;
    if (rest > half || (rest == half && (kept & 1) != 0)) {
      ++kept;
      if (kept == 0) {  // carried out of the top bit: 2^64 × 2^e
        return {negative, std::uint64_t{1} << 63, e + 1};
      }
    }
    return {negative, kept, e};
  }

  bool negative_ = false;
  int exponent_ = 0;
  std::uint64_t significand_ = 0;
};

constexpr Extended Extended::FromDouble(double d) {
  static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE 754 binary64");
  const auto bits = std::bit_cast<std::uint64_t>(d);
  const bool negative = (bits >> 63) != 0;
  const int field = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0x7FF) {
    throw std::invalid_argument("a length factor must be a finite number");
  }
  if (field == 0) {  // zero or subnormal
    return {negative, fraction, -1074};
  }
  return {negative, fraction | (std::uint64_t{1} << 52), field - 1075};
}

constexpr Extended Extended::FromDecimal(std::uint64_t numerator, int decimals) {
  constexpr std::uint64_t kLimit = 1'000'000'000'000'000'000u;  // 10^18
  if (decimals < 0 || decimals > 18 || numerator >= kLimit) {
    throw std::invalid_argument("a decimal factor has at most 18 digits");
  }
  if (numerator == 0) {
    return {};
  }
  std::uint64_t n = numerator;
  std::uint64_t q = 1;
  for (int i = 0; i < decimals; ++i) {
    q *= 10;
  }
  // Scale n / q into [1, 2) by powers of two; both stay below 2^62.
  int e = 0;
  while (n < q) {
    n <<= 1;
    --e;
  }
  while (n >= 2 * q) {
    q <<= 1;
    ++e;
  }
  // Long division: the leading 1, then 63 more bits, then the remainder decides the rounding.
  std::uint64_t significand = 1;
  std::uint64_t r = n - q;
  for (int i = 0; i < 63; ++i) {
    r <<= 1;
    significand <<= 1;
    if (r >= q) {
      r -= q;
      significand |= 1;
    }
  }
  e -= 63;
  if (2 * r > q || (2 * r == q && (significand & 1) != 0)) {
    ++significand;
    if (significand == 0) {
      return {false, std::uint64_t{1} << 63, e + 1};
    }
  }
  return {false, significand, e};
}

constexpr Extended operator*(const Extended& a, const Extended& b) {
  const bool negative = a.negative_ != b.negative_;
  if (a.significand_ == 0 || b.significand_ == 0) {
    return {negative, 0, 0};
  }
  return Extended::Round(negative, Extended::Multiply(a.significand_, b.significand_),
                         a.exponent_ + b.exponent_);
}

constexpr Extended operator+(const Extended& a, const Extended& b) {
  if (a.significand_ == 0 && b.significand_ == 0) {
    return {a.negative_ && b.negative_, 0, 0};  // -0 only from -0 + -0
  }
  if (b.significand_ == 0) {
    return a;
  }
  if (a.significand_ == 0) {
    return b;
  }
  // big: the larger magnitude; its exponent is at least the other's, both being normalised.
  const bool aLarger =
      a.exponent_ != b.exponent_ ? a.exponent_ > b.exponent_ : a.significand_ >= b.significand_;
  const Extended& big = aLarger ? a : b;
  const Extended& small = aLarger ? b : a;
  // Both significands placed at bit 126 of 128, so that a sum cannot carry out; the smaller one
  // shifted to its place, any bits shifted out kept as one sticky bit at the bottom. Bits are
  // lost only when the smaller lies 64 or more places below, and then 62 or more bits lie below
  // the rounding point: the sticky bit decides the rounding as the lost bits would.
  const Extended::Wide bigWide{big.significand_ >> 1, big.significand_ << 63};
  const Extended::Wide smallFull{small.significand_ >> 1, small.significand_ << 63};
  const long long distance = static_cast<long long>(big.exponent_) - small.exponent_;
  Extended::Wide smallWide{0, 1};
  if (distance < 127) {
    const int d = static_cast<int>(distance);
    smallWide = Extended::ShiftRight(smallFull, d);
    if (Extended::ShiftLeft(smallWide, d) != smallFull) {
      smallWide.lo |= 1;
    }
  }
  const int e = big.exponent_ - 63;
  if (big.negative_ == small.negative_) {
    return Extended::Round(big.negative_, Extended::Add(bigWide, smallWide), e);
  }
  const Extended::Wide difference = Extended::Subtract(bigWide, smallWide);
  if (difference == Extended::Wide{}) {
    return {};  // x - x is +0
  }
  return Extended::Round(big.negative_, difference, e);
}

// A decimal factor as a literal, 0.06_ext: held as the extended value nearest to it, as a long
// double literal 0.06L would be on the x87.
consteval Extended operator""_ext(const char* literal) {
  std::uint64_t numerator = 0;
  int decimals = 0;
  bool point = false;
  for (const char* c = literal; *c != '\0'; ++c) {
    if (*c == '.' && !point) {
      point = true;
    } else if (*c >= '0' && *c <= '9' && numerator < 100'000'000'000'000'000u) {
      numerator = numerator * 10 + static_cast<std::uint64_t>(*c - '0');
      decimals += point ? 1 : 0;
    } else {
      throw std::invalid_argument("a decimal factor is digits with at most one point");
    }
  }
  return Extended::FromDecimal(numerator, decimals);
}

// round(v): the nearest whole number, ties to the even neighbour, for -2^31 < v < 2^31 - 1.
constexpr int RoundLength(const Extended& v) {
  const std::uint64_t significand = v.Significand();
  if (significand == 0) {
    return 0;
  }
  if (v.Exponent() >= 0) {  // |v| >= 2^63
    throw std::out_of_range("length outside the page's range");
  }
  // whole: |v| without its fraction; above, exactlyHalf: how the fraction compares with 1/2.
  std::uint64_t whole = 0;
  bool above = false;
  bool exactlyHalf = false;
  const int shift = -v.Exponent();
  if (shift < 64) {
    whole = significand >> shift;
    const std::uint64_t rest = significand & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    above = rest > half;
    exactlyHalf = rest == half;
  } else if (shift == 64) {  // 1/2 <= |v| < 1
    above = significand != std::uint64_t{1} << 63;
    exactlyHalf = !above;
  }
  const std::uint64_t limit = v.Negative() ? std::uint64_t{1} << 31 : 2147483647u;
  if (whole >= limit) {
    throw std::out_of_range("length outside the page's range");
  }
  const std::uint64_t rounded = whole + ((above || (exactlyHalf && (whole & 1) != 0)) ? 1 : 0);
  const auto magnitude = static_cast<long long>(rounded);
  return static_cast<int>(v.Negative() ? -magnitude : magnitude);
}

// a div 2: whole-number halving that drops the fraction, towards zero.
constexpr int Half(int a) {
  return a / 2;
}

}  // namespace ostrana
