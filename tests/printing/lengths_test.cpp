// Card lengths in extended precision: on x86 the arithmetic equals the x87's long double bit for
// bit, for every factor the cards use and every length they meet; on every platform the factors'
// bits and the rounding cases of the cards hold as literals.
#include "printing/lengths.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <vector>

namespace ostrana {
namespace {

// Factors held as the extended value nearest to the decimal; the bits are those of the exact
// quotient rounded to 64 significant bits, worked out in exact rational arithmetic.
TEST(ExtendedFactors, HoldTheNearestExtendedValue) {
  struct Case {
    const char* name;
    Extended factor;
    std::uint64_t significand;
    int exponent;
  };
  const std::vector<Case> cases{
      {"0.1", 0.1_ext, 0xCCCCCCCCCCCCCCCDu, -67},      // rounded up
      {"0.35", 0.35_ext, 0xB333333333333333u, -65},    // rounded down
      {"0.017", 0.017_ext, 0x8B4395810624DD2Fu, -69},  // rounded down
      {"0.033", 0.033_ext, 0x872B020C49BA5E35u, -68},  // rounded up
      {"0.15", 0.15_ext, 0x999999999999999Au, -66},
      {"0.06", 0.06_ext, 0xF5C28F5C28F5C28Fu, -68},
      {"0.03", 0.03_ext, 0xF5C28F5C28F5C28Fu, -69},
      {"1.05", 1.05_ext, 0x8666666666666666u, -63},
      {"0.5", 0.5_ext, 0x8000000000000000u, -64},
      {"2.5", 2.5_ext, 0xA000000000000000u, -62},
      {"0.0", 0.0_ext, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.factor.Negative()) << c.name;
    EXPECT_EQ(c.factor.Significand(), c.significand) << c.name;
    EXPECT_EQ(c.factor.Exponent(), c.exponent) << c.name;
  }
  // A double enters exactly: 0.1 as a double is 0x1.999999999999Ap-4.
  const Extended tenth = Extended::FromDouble(0.1);
  EXPECT_EQ(tenth.Significand(), 0xCCCCCCCCCCCCD000u);
  EXPECT_EQ(tenth.Exponent(), -67);
  EXPECT_TRUE(Extended::FromDouble(-0.0).Negative());
  EXPECT_EQ(Extended::FromDouble(-0.0).Significand(), 0u);
  const Extended tiny = Extended::FromDouble(4.9406564584124654e-324);  // the least subnormal
  EXPECT_EQ(tiny.Significand(), 0x8000000000000000u);
  EXPECT_EQ(tiny.Exponent(), -1074 - 63);
  EXPECT_THROW(Extended::FromDouble(INFINITY), std::invalid_argument);
  EXPECT_THROW(Extended::FromDouble(NAN), std::invalid_argument);
  EXPECT_THROW(Extended::FromDecimal(1, 19), std::invalid_argument);
  EXPECT_THROW(Extended::FromDecimal(1'000'000'000'000'000'000u, 0), std::invalid_argument);
}

// round(): nearest whole number, ties to the even neighbour, on both sides of zero; a rounding
// that took ties away from zero fails every tie here.
TEST(RoundLength, TiesGoToTheEvenNeighbour) {
  struct Case {
    Extended value;
    int rounded;
  };
  const std::vector<Case> cases{
      {0.5_ext * 1, 0},
      {0.5_ext * 3, 2},
      {0.5_ext * 5, 2},
      {0.5_ext * 7, 4},
      {0.5_ext * -1, 0},
      {0.5_ext * -3, -2},
      {0.5_ext * -5, -2},
      {0.5_ext * 2000001, 1000000},
      {0.25_ext * 2, 0},
      {0.25_ext * 6, 2},
      {0.500000000000000001_ext, 1},  // a hair above one half
      {0.499999999999999999_ext, 0},  // a hair below
      {0.000000000000000001_ext, 0},
      {0.75_ext * 1, 1},
      {0.25_ext * -1, 0},
      {Extended(7), 7},
      {Extended(-7), -7},
      {Extended(0), 0},
      {Extended(2147483646), 2147483646},
      {Extended(-2147483647), -2147483647},
      {0.5_ext * 4294967293LL, 2147483646},        // 2147483646.5, to the even neighbour
      {0.25_ext * 8589934587LL, 2147483647},       // 2147483646.75, the largest length
      {0.5_ext * -4294967295LL, -2147483647 - 1},  // -2147483647.5, to the even -2^31
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundLength(c.value), c.rounded)
        << c.value.Significand() << " x 2^" << c.value.Exponent();
  }
  // Outside -2^31 < v < 2^31 - 1 a length is refused rather than wrapped.
  for (const Extended& v : {Extended(2147483647), Extended(-2147483647 - 1),
                            Extended(std::uint64_t{1} << 63), Extended(-(std::int64_t{1} << 40))}) {
    EXPECT_THROW(RoundLength(v), std::out_of_range) << v.Significand() << " x 2^" << v.Exponent();
  }
}

// The rounding cases of the cards, as literals. Each is sharp: double-precision factors, or ties
// away from zero, give another answer in the case marked so.
TEST(RoundLength, RoundingCasesOfTheCards) {
  struct Case {
    const char* what;
    int length;
    int expected;
  };
  const Extended d01 = Extended::FromDouble(0.1);
  const Extended d09 = Extended::FromDouble(0.9);
  const Extended d02 = Extended::FromDouble(0.2);
  const Extended d08 = Extended::FromDouble(0.8);
  const int arrowWidth = RoundLength(0.06_ext * 4750);
  const std::vector<Case> cases{
      // W 4965: the corners' columns; double products give 496 and 4468.
      {"W 4965 left xc", RoundLength(d01 * 4965), 497},
      {"W 4965 right xc", RoundLength(d09 * 4965), 4469},
      // W 4750: the arrow; its tip lies on a tie, 142.5.
      {"W 4750 L", arrowWidth, 285},
      {"W 4750 tip (tie)", RoundLength(0.5_ext * arrowWidth), 142},
      {"W 4750 point 1", RoundLength(0.33_ext * arrowWidth), 94},
      {"W 4750 point 2", RoundLength(0.67_ext * arrowWidth), 191},
      // H 6500: 0.017 x 6500 and 0.033 x 6500 are ties, 110.5 and 214.5.
      {"H 6500 GridFont (tie)", RoundLength(0.017_ext * 6500), 110},
      {"H 6500 TitleFont (tie)", RoundLength(0.033_ext * 6500), 214},
      // H 6600: the font slots.
      {"H 6600 SeatFont", RoundLength(0.06_ext * 6600), 396},
      {"H 6600 InstructionFont", RoundLength(0.02_ext * 6600), 132},
      {"H 6600 TableWordFont", RoundLength(0.04_ext * 6600), 264},
      {"H 6600 TableNumberFont", RoundLength(0.12_ext * 6600), 792},
      {"H 6600 TitleFont", RoundLength(0.033_ext * 6600), 218},
      {"H 6600 GridFont", RoundLength(0.017_ext * 6600), 112},
      // H 6430: 0.15 x 6430 lies a hair above 964.5 (the double product rounds to 964); H 6410 a
      // hair above 961.5.
      {"H 6430 m", RoundLength(0.15_ext * 6430), 965},
      {"H 6410 m", RoundLength(0.15_ext * 6410), 962},
      // W 4800 x H 6400: the worked example of the upper corners and their arrows.
      {"W 4800 left xc", RoundLength(d01 * 4800), 480},
      {"W 4800 right xc", RoundLength(d09 * 4800), 4320},
      {"H 6400 upper word y", RoundLength(d02 * 6400), 1280},
      {"H 6400 lower word y", RoundLength(d08 * 6400), 5120},
      {"W 4800 left arrow x", RoundLength((d01 - 0.03_ext) * 4800), 336},
      {"W 4800 right arrow x", RoundLength((d09 - 0.03_ext) * 4800), 4176},
      {"H 6400 arrow y", RoundLength(0.35_ext * 6400), 2240},
      {"W 4800 L", RoundLength(0.06_ext * 4800), 288},
      {"H 6400 M", RoundLength(0.1_ext * 6400), 640},
      {"L 288 point 1", RoundLength(0.33_ext * 288), 95},
      {"L 288 point 2", RoundLength(0.67_ext * 288), 193},
      {"L 288 tip", RoundLength(0.5_ext * 288), 144},
      {"M 640 neck", RoundLength(0.04_ext * 640), 26},
      {"M 640 tip", RoundLength(0.33_ext * 640), 211},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.length, c.expected) << c.what;
  }
  // What makes the W 4965 and H 6430 cases sharp: double products land on ties and go even.
  EXPECT_EQ(std::nearbyint(0.1 * 4965), 496.0);
  EXPECT_EQ(std::nearbyint(0.15 * 6430), 964.0);
}

// Arithmetic of exact operands: x - x is +0, sums and products that fit 64 bits are exact, and
// products and sums are rounded once, ties to even (bits worked out by hand).
TEST(ExtendedArithmetic, RoundsEachResultOnceToNearestEven) {
  const Extended x = 0.017_ext * 6500;  // exactly 110.5
  EXPECT_EQ(x.Significand(), 0xDD00000000000000u);
  EXPECT_EQ(x.Exponent(), -57);
  EXPECT_EQ(x - x, Extended());
  EXPECT_FALSE((x - x).Negative());
  EXPECT_TRUE((Extended(0) * -1).Negative());
  EXPECT_EQ(Extended(3) - Extended(5), Extended(-2));
  EXPECT_EQ(Extended(-3) + Extended(5), Extended(2));

  const Extended top = Extended(std::uint64_t{0xFFFFFFFFFFFFFFFFu});  // 2^64 - 1, exact
  EXPECT_EQ(top.Significand(), 0xFFFFFFFFFFFFFFFFu);
  // 2^64 - 1 + 1 carries into a new top bit: 2^64.
  EXPECT_EQ(top + 1, Extended(std::uint64_t{1} << 63) * 2);
  // (2^64 - 1) + 0.5 is a tie between 2^64 - 1 (odd) and 2^64: it goes to 2^64.
  EXPECT_EQ(top + 0.5_ext, Extended(std::uint64_t{1} << 63) * 2);
  // (2^64 - 2) + 1 is exact; (2^64 - 2) + 0.5 is a tie that stays on the even 2^64 - 2.
  const Extended evenTop = Extended(std::uint64_t{0xFFFFFFFFFFFFFFFEu});
  EXPECT_EQ(evenTop + 0.5_ext, evenTop);
  // (2^64 - 1)^2 = 2^128 - 2^65 + 1: rounds to 2^128 - 2^65, significand 2^64 - 2.
  const Extended square = top * top;
  EXPECT_EQ(square.Significand(), 0xFFFFFFFFFFFFFFFEu);
  EXPECT_EQ(square.Exponent(), 64);
  // 2^64 - 1 less a sliver far below its last bit stays 2^64 - 1; less a sliver just over half
  // its last bit goes down to 2^64 - 2.
  EXPECT_EQ(top - 0.000000000000000001_ext, top);
  // 2^63 + (1/2 + 2^-64) lies just above a tie, so it goes up to 2^63 + 1, though the bit that
  // decides lies 65 places below 2^63's last.
  const Extended twoTo63 = Extended(std::uint64_t{1} << 63);
  const Extended halfAndASliver =
      Extended(std::uint64_t{0x8000000000000001u}) * Extended::FromDouble(std::ldexp(1.0, -64));
  EXPECT_EQ(twoTo63 + halfAndASliver, Extended(std::uint64_t{(1ull << 63) + 1}));
  EXPECT_EQ(halfAndASliver + twoTo63, Extended(std::uint64_t{(1ull << 63) + 1}));
  EXPECT_EQ(-twoTo63 - halfAndASliver, -Extended(std::uint64_t{(1ull << 63) + 1}));
  EXPECT_EQ(top - 0.500000000000000001_ext, evenTop);
}

#if LDBL_MANT_DIG == 64

constexpr int kLongestLength = 20000;

long double ToLongDouble(const Extended& v) {
  const long double magnitude = std::ldexp(static_cast<long double>(v.Significand()), v.Exponent());
  return v.Negative() ? -magnitude : magnitude;
}

// Equal as numbers and in sign, so that -0 and +0 differ.
bool Same(const Extended& ours, long double x87) {
  const long double got = ToLongDouble(ours);
  return got == x87 && std::signbit(got) == std::signbit(x87);
}

::testing::AssertionResult SameAsX87(const Extended& ours, long double x87) {
  if (Same(ours, x87)) {
    return ::testing::AssertionSuccess();
  }
  char text[160];
  std::snprintf(text, sizeof text, "ours %La, the x87's %La", ToLongDouble(ours), x87);
  return ::testing::AssertionFailure() << text;
}

struct Factor {
  const char* name;
  Extended ours;
  long double x87;
};

// Every factor the cards hold in extended precision, and the four they hold in double precision.
const std::vector<Factor>& CardFactors() {
  static const std::vector<Factor> factors{
      {"0.06", 0.06_ext, 0.06L},
      {"0.02", 0.02_ext, 0.02L},
      {"0.04", 0.04_ext, 0.04L},
      {"0.12", 0.12_ext, 0.12L},
      {"0.033", 0.033_ext, 0.033L},
      {"0.017", 0.017_ext, 0.017L},
      {"0.03", 0.03_ext, 0.03L},
      {"0.35", 0.35_ext, 0.35L},
      {"0.1", 0.1_ext, 0.1L},
      {"0.33", 0.33_ext, 0.33L},
      {"0.67", 0.67_ext, 0.67L},
      {"0.5", 0.5_ext, 0.5L},
      {"0.15", 0.15_ext, 0.15L},
      {"0.75", 0.75_ext, 0.75L},
      {"2.5", 2.5_ext, 2.5L},
      {"0.4", 0.4_ext, 0.4L},
      {"0.6", 0.6_ext, 0.6L},
      {"0.61", 0.61_ext, 0.61L},
      {"1.25", 1.25_ext, 1.25L},
      {"0.48", 0.48_ext, 0.48L},
      {"0.25", 0.25_ext, 0.25L},
      {"0.45", 0.45_ext, 0.45L},
      {"0.8", 0.8_ext, 0.8L},
      {"1.05", 1.05_ext, 1.05L},
      {"double 0.1", Extended::FromDouble(0.1), static_cast<long double>(0.1)},
      {"double 0.9", Extended::FromDouble(0.9), static_cast<long double>(0.9)},
      {"double 0.2", Extended::FromDouble(0.2), static_cast<long double>(0.2)},
      {"double 0.8", Extended::FromDouble(0.8), static_cast<long double>(0.8)},
  };
  return factors;
}

// round() as the x87 forms it: to nearest, ties to even, in the default rounding mode.
int X87Round(long double v) {
  return static_cast<int>(std::nearbyintl(v));
}

// A second length for the expressions of two lengths: every small one, then a spread to 20,000.
std::vector<int> SecondLengths() {
  std::vector<int> lengths;
  for (int n = 0; n <= 24; ++n) {
    lengths.push_back(n);
  }
  for (int n = 25; n < kLongestLength; n += 997) {
    lengths.push_back(n);
  }
  lengths.push_back(kLongestLength);
  return lengths;
}

TEST(ExtendedOnX87, FactorsAreTheX87sLiterals) {
  for (const Factor& f : CardFactors()) {
    EXPECT_TRUE(SameAsX87(f.ours, f.x87)) << f.name;
  }
}

TEST(ExtendedOnX87, EveryFactorTimesEveryLength) {
  for (const Factor& f : CardFactors()) {
    for (int n = 0; n <= kLongestLength; ++n) {
      const Extended ours = f.ours * n;
      const long double x87 = f.x87 * n;
      ASSERT_TRUE(SameAsX87(ours, x87)) << f.name << " x " << n;
      ASSERT_EQ(RoundLength(ours), X87Round(x87)) << f.name << " x " << n;
    }
  }
}

// The expressions of the cards that take more than one operation, in the cards' order of
// operations, one length over every value 0 to 20,000 and the other over SecondLengths().
TEST(ExtendedOnX87, EveryCompoundExpressionOfTheCards) {
  int failures = 0;  // the first few are reported, not millions
  const auto check = [&failures](const char* what, const Extended& ours, long double x87, int a,
                                 int b) {
    if (Same(ours, x87) && RoundLength(ours) == X87Round(x87)) {
      return;
    }
    if (++failures <= 10) {
      ADD_FAILURE() << what << " with " << a << ", " << b << ": " << SameAsX87(ours, x87).message()
                    << " round " << RoundLength(ours) << " against " << X87Round(x87);
    }
  };
  const std::vector<int> seconds = SecondLengths();
  for (int n = 0; n <= kLongestLength; ++n) {
    const Extended e = n;
    const long double x = n;
    // The upper corners' arrows: (f - 0.03) x W, f a double.
    for (double f : {0.1, 0.9}) {
      check("(f - 0.03) x W", (Extended::FromDouble(f) - 0.03_ext) * e,
            (static_cast<long double>(f) - 0.03L) * x, n, 0);
    }
    // The section letters: (0.4 - 0.06 n) x H, for 0 to 3 letters.
    for (int letters = 0; letters <= 3; ++letters) {
      check("(0.4 - 0.06 n) x H", (0.4_ext - 0.06_ext * letters) * e, (0.4L - 0.06L * letters) * x,
            n, letters);
    }
    for (int m : seconds) {
      const Extended em = m;
      const long double xm = m;
      // The Howell title lines and the credit line: H and a text height.
      check("0.75 H - h2", 0.75_ext * e - m, 0.75L * x - m, n, m);
      check("0.75 H - h2", 0.75_ext * em - n, 0.75L * xm - n, m, n);
      check("0.75 H - 2.5 h2", 0.75_ext * e - 2.5_ext * m, 0.75L * x - 2.5L * m, n, m);
      check("0.75 H - 2.5 h2", 0.75_ext * em - 2.5_ext * n, 0.75L * xm - 2.5L * n, m, n);
      // The grid: W and the header's width.
      check("(W - 1.25 hw) x 0.5", (e - 1.25_ext * m) * 0.5_ext, (x - 1.25L * m) * 0.5L, n, m);
      check("(W - 1.25 hw) x 0.5", (em - 1.25_ext * n) * 0.5_ext, (xm - 1.25L * n) * 0.5L, m, n);
      check("0.48 (W + hw)", 0.48_ext * (e + m), 0.48L * (x + m), n, m);
    }
  }
  // The box's bottom: 0.6 H - (rounds + 1) x RowHeight x 1.05, for 0 to 16 rounds.
  for (int rounds = 0; rounds <= 16; ++rounds) {
    for (int rowHeight : {0, 1, 2, 45, 137, 1250}) {
      for (int n = 0; n <= kLongestLength; ++n) {
        check("0.6 H - (r + 1) x RowHeight x 1.05",
              0.6_ext * n - Extended(rounds + 1) * rowHeight * 1.05_ext,
              0.6L * n - static_cast<long double>(rounds + 1) * rowHeight * 1.05L, n,
              rounds * 10000 + rowHeight);
      }
    }
  }
}

// The arithmetic itself on operands of every kind, against the x87: any 64-bit significands, few
// significant bits (exact results and ties), zeros, both signs, exponents up to 130 places apart
// (sticky bits) and neighbours of opposite sign (cancellation).
struct Operand {
  std::uint64_t significand;
  int exponent;
  bool negative;

  // significand x 2^exponent, both sides exact: 2^exponent is exact as a double.
  Extended Ours() const {
    return Extended(significand) *
           Extended::FromDouble(std::ldexp(negative ? -1.0 : 1.0, exponent));
  }
  long double X87() const {
    return static_cast<long double>(significand) * std::ldexp(negative ? -1.0L : 1.0L, exponent);
  }
};

TEST(ExtendedOnX87, ArbitraryOperandsMatchTheX87) {
  std::mt19937_64 random(20240611);  // fixed seed: the same operands on every run
  const auto draw = [&random] {
    Operand o{random(), static_cast<int>(random() % 131) - 90, random() % 2 == 0};
    switch (random() % 8) {
      case 0:
      case 1:
        o.significand &= ~std::uint64_t{0} << (random() % 64);
        break;
      case 2:
        o.significand = random() % 2 == 0 ? 0 : o.significand >> (random() % 64);
        break;
      case 3:  // the top bit, one more and perhaps the last: sums just off a tie
        o.significand =
            (std::uint64_t{1} << 63) | (std::uint64_t{1} << (random() % 63)) | (random() % 2);
        break;
      default:
        break;
    }
    return o;
  };
  for (int i = 0; i < 1'000'000; ++i) {
    const Operand a = draw();
    Operand b = draw();
    if (i % 4 == 0) {  // neighbours: cancellation
      b = {a.significand + random() % 7 - 3, a.exponent + static_cast<int>(random() % 3) - 1,
           random() % 2 == 0};
    } else if (i % 4 == 1) {  // b's bits straddle a's last: rounding and sticky bits
      b.exponent = a.exponent - 61 - static_cast<int>(random() % 6);
    }
    const Extended ea = a.Ours();
    const Extended eb = b.Ours();
    const long double xa = a.X87();
    const long double xb = b.X87();
    ASSERT_TRUE(SameAsX87(ea, xa)) << i;
    ASSERT_TRUE(SameAsX87(eb, xb)) << i;
    ASSERT_TRUE(SameAsX87(ea * eb, xa * xb)) << i << " product";
    ASSERT_TRUE(SameAsX87(ea + eb, xa + xb)) << i << " sum";
    ASSERT_TRUE(SameAsX87(ea - eb, xa - xb)) << i << " difference";
  }
}

#else

TEST(ExtendedOnX87, NeedsTheX87LongDouble) {
  GTEST_SKIP() << "long double has a " << LDBL_MANT_DIG
               << "-bit significand here; the comparison with the x87 runs on x86";
}

#endif

}  // namespace
}  // namespace ostrana
