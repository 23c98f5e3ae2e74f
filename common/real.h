// Checked extended-precision arithmetic.
//
// Every calculation of both programs is done with Real: an 80-bit extended
// value that is always finite. An operation that would give an infinity or a
// not-a-number (division by zero, logarithm or root of a non-positive number,
// overflow) throws ArithmeticError instead, so a handler ends at the faulty
// step and the labels written before keep their texts.
#pragma once

#include <cmath>
#include <compare>
#include <limits>
#include <stdexcept>
#include <string>

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended type (64-bit significand)");

namespace r717 {

// An error that ends the running handler and is reported to the user with
// its text (a full stop is added by the report).
class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A floating-point fault.
class ArithmeticError : public CalcError {
public:
    using CalcError::CalcError;
};

// The texts of the three faults, as the error report shows them (with a
// full stop added).
inline constexpr const char* kDivisionByZero = "Dzielenie przez zero — sprawdź wpisane dane";
inline constexpr const char* kInvalidOperation =
    "Działanie niewykonalne (np. logarytm lub pierwiastek liczby ujemnej albo 0/0) — sprawdź "
    "wpisane dane";
inline constexpr const char* kOverflow = "Wynik poza zakresem liczb — sprawdź wpisane dane";

[[noreturn]] void ThrowArithmetic(const char* text);

// Throws unless v is finite: an infinity is an overflow, a NaN an invalid
// operation.
inline long double Checked(long double v) {
    if (!std::isfinite(v)) [[unlikely]]
        ThrowArithmetic(std::isnan(v) ? kInvalidOperation : kOverflow);
    return v;
}

class Real {
public:
    constexpr Real() = default;
    // Implicit, so that literals and plain numbers mix with Real; a
    // non-finite value is refused.
    Real(long double v) : v_(Checked(v)) {}  // NOLINT(google-explicit-constructor)

    long double value() const { return v_; }
    explicit operator long double() const { return v_; }

    Real operator-() const { return Real(-v_); }
    Real& operator+=(Real o) { return *this = *this + o; }
    Real& operator-=(Real o) { return *this = *this - o; }
    Real& operator*=(Real o) { return *this = *this * o; }
    Real& operator/=(Real o) { return *this = *this / o; }

    friend Real operator+(Real a, Real b) { return Real(a.v_ + b.v_); }
    friend Real operator-(Real a, Real b) { return Real(a.v_ - b.v_); }
    friend Real operator*(Real a, Real b) { return Real(a.v_ * b.v_); }
    friend Real operator/(Real a, Real b) {
        if (b.v_ == 0.0L) [[unlikely]]
            ThrowArithmetic(a.v_ == 0.0L ? kInvalidOperation : kDivisionByZero);
        return Real(a.v_ / b.v_);
    }
    friend bool operator==(Real a, Real b) { return a.v_ == b.v_; }
    friend std::partial_ordering operator<=>(Real a, Real b) { return a.v_ <=> b.v_; }

private:
    long double v_ = 0.0L;
};

// π to full extended precision.
inline constexpr long double kPi = 3.14159265358979323846264338327950288L;

// Natural logarithm; a non-positive argument is an invalid operation.
Real Ln(Real x);
// Decimal logarithm; a non-positive argument is an invalid operation.
Real Log10(Real x);
// e^x; a result beyond the extended range is an overflow.
Real Exp(Real x);
// Square root; a negative argument is an invalid operation.
inline Real Sqrt(Real x) {
    if (x.value() < 0.0L) ThrowArithmetic(kInvalidOperation);
    return Real(std::sqrt(x.value()));
}
inline Real Abs(Real x) { return Real(std::fabs(x.value())); }
Real ArcTan(Real x);
inline Real Sqr(Real x) { return x * x; }
// Integer part, truncated toward zero, as a Real.
Real Trunc(Real x);

// The two variants of the power function of the calculation code (base
// first). The problem-set program uses PowerZeroSafe, the property-tables
// program PowerStrict.
//   PowerZeroSafe: 0 for a zero base (any exponent), 1 for a zero exponent
//     (any base), exp(e·ln b) otherwise; a negative base with a non-zero
//     exponent is an invalid operation.
//   PowerStrict: exp(e·ln b); the base must be positive.
Real PowerZeroSafe(Real base, Real exponent);
Real PowerStrict(Real base, Real exponent);

// A value as a window shows it: within the range of double precision. A
// result beyond it only comes from inputs far outside any meaning (a
// velocity of 1e300 m/s squared), and its extended-precision exponent, up to
// E+4932, tells the user nothing: it is an overflow, like any other
// arithmetic fault.
inline void CheckShowable(Real value) {
    if (std::fabs(value.value()) > std::numeric_limits<double>::max()) ThrowArithmetic(kOverflow);
}

}  // namespace r717
