#include "core/soft_extended.h"

#include <mpfr.h>

#include <array>

namespace dorvantel {

static_assert(GMP_NUMB_BITS == 64 && sizeof(mp_limb_t) == sizeof(std::uint64_t),
              "a 64-bit significand must fill exactly one limb");
static_assert(sizeof(long) == sizeof(std::int64_t), "mpfr_set_si must take 64-bit integers");

namespace {

constexpr mpfr_prec_t kPrecision = 64;
// In MPFR's convention (value = 0.m * 2^e) the smallest x87 subnormal,
// 2^-16445, has e = -16444, and the largest finite value lies below 2^16384.
// With emin at the smallest subnormal, mpfr_subnormalize rounds the values
// below 2^-16382 to their shorter significands.
constexpr mpfr_exp_t kEmin = -16444;
constexpr mpfr_exp_t kEmax = 16384;

// The x87 exponent range while one operation runs; the caller's range after.
class X87Range {
 public:
  X87Range() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
    mpfr_set_emin(kEmin);
    mpfr_set_emax(kEmax);
  }
  ~X87Range() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
  }
  X87Range(const X87Range&) = delete;
  X87Range& operator=(const X87Range&) = delete;

 private:
  mpfr_exp_t emin_, emax_;
};

}  // namespace

// An mpfr_t over a copy of a value's limb (or over a fresh zero for a result).
struct MpfrView {
  MpfrView() { mpfr_custom_init_set(value, MPFR_ZERO_KIND, 0, kPrecision, &limb); }
  explicit MpfrView(const SoftExtended& x) : limb(x.significand_) {
    mpfr_custom_init_set(value, x.kind_, x.exponent_, kPrecision, &limb);
  }
  MpfrView(const MpfrView&) = delete;
  MpfrView& operator=(const MpfrView&) = delete;

  // The result of an operation, rounded to the x87 format (the exponent
  // range was in force while it ran, so only subnormals are left to round).
  SoftExtended rounded(int ternary) {
    mpfr_subnormalize(value, ternary, MPFR_RNDN);
    return result();
  }
  SoftExtended result() const {
    SoftExtended r;
    r.kind_ = mpfr_custom_get_kind(value);
    if (r.kind_ == MPFR_REGULAR_KIND || r.kind_ == -MPFR_REGULAR_KIND) {
      r.exponent_ = mpfr_custom_get_exp(value);
      r.significand_ = limb;
    }
    return r;
  }

  mp_limb_t limb = 0;
  mpfr_t value;
};

namespace {

using BinaryOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

SoftExtended Rounded(BinaryOperation operation, const SoftExtended& a, const SoftExtended& b) {
  const X87Range range;
  const MpfrView x(a), y(b);
  MpfrView r;
  return r.rounded(operation(r.value, x.value, y.value, MPFR_RNDN));
}

SoftExtended RoundedPowerOfTen(int k) {
  const X87Range range;
  MpfrView r;
  return r.rounded(mpfr_ui_pow_ui(r.value, 10, static_cast<unsigned long>(k), MPFR_RNDN));
}

}  // namespace

SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) { return Rounded(mpfr_add, a, b); }
SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) { return Rounded(mpfr_sub, a, b); }
SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) { return Rounded(mpfr_mul, a, b); }
SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) { return Rounded(mpfr_div, a, b); }

SoftExtended Sqrt(const SoftExtended& x) {
  const X87Range range;
  const MpfrView v(x);
  MpfrView r;
  return r.rounded(mpfr_sqrt(r.value, v.value, MPFR_RNDN));
}

SoftExtended SoftExtended::FromSigned(long long n) {
  MpfrView r;
  mpfr_set_si(r.value, static_cast<long>(n), MPFR_RNDN);  // exact: 64 bits fit
  return r.result();
}

SoftExtended SoftExtended::FromUnsigned(unsigned long long n) {
  MpfrView r;
  mpfr_set_ui(r.value, static_cast<unsigned long>(n), MPFR_RNDN);
  return r.result();
}

SoftExtended::operator double() const {
  const MpfrView v(*this);
  return mpfr_get_d(v.value, MPFR_RNDN);
}

int SoftExtended::Compare(const SoftExtended& a, const SoftExtended& b) {
  if (IsNaN(a) || IsNaN(b)) return kUnordered;
  const MpfrView x(a), y(b);
  const int c = mpfr_cmp(x.value, y.value);
  return (c > 0) - (c < 0);
}

SoftExtended SoftExtended::PowerOfTen(int k) {
  static const std::array<SoftExtended, 32> kTable = [] {
    std::array<SoftExtended, 32> table;
    for (int i = 0; i < 32; ++i) table[static_cast<std::size_t>(i)] = RoundedPowerOfTen(i);
    return table;
  }();
  return k < 32 ? kTable[static_cast<std::size_t>(k)] : RoundedPowerOfTen(k);
}

SignificantDigits ExactDigits(const SoftExtended& x) {
  const MpfrView v(Abs(x));
  char digits[18 + 2];  // the digits, a sign MPFR may write, the end
  mpfr_exp_t exponent = 0;
  mpfr_get_str(digits, &exponent, 10, 18, v.value, MPFR_RNDN);
  std::uint64_t n = 0;
  for (const char* p = digits; *p != '\0'; ++p) n = n * 10 + static_cast<unsigned>(*p - '0');
  return {n, static_cast<int>(exponent)};
}

}  // namespace dorvantel
