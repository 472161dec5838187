/*
 * Writes a rational as a fraction when both its parts are short enough, and otherwise as a marked
 * decimal. The decimal goes through 80-bit rounding, or through GMP's floating point where the
 * exponent would not fit.
 */
#include "core/fraction_text.h"

#include "core/number_text.h"
#include "solver/proof/exact_values.h"

#include <cstdlib>

namespace pivora {
namespace {

bool FitsTheLimit(const mpz_class& z)
{
    static const mpz_class Limit = [] {
        mpz_class limit;
        mpz_ui_pow_ui(limit.get_mpz_t(), 10, FractionDigitsLimit);
        return limit;
    }();
    // The bound itself is out: 999999999999 fits, 1000000000000 has 13 digits and does not.
    return abs(z) < Limit;
}

// Beyond the binary exponents of Extended (about 1e-4951 to 1e4932) the
// value is written from GMP's own floating point, in the same form.
constexpr long ExtendedExponentBits = 16000;

std::string WideDecimal(const mpq_class& q, int digits)
{
    const mpf_class f(q, 128);
    mp_exp_t exponent = 0;
    std::string mantissa = f.get_str(exponent, 10, size_t(digits));
    const bool negative = !mantissa.empty() && mantissa[0] == '-';
    if (negative)
        mantissa.erase(0, 1);
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    if (mantissa.size() > 1)
        mantissa.insert(1, 1, '.');
    if (negative)
        mantissa.insert(0, 1, '-');
    // GMP puts the point before the first digit, here it stands after it, hence the - 1: digits
    // "15" with exponent 5001 become 1.5E5000.
    return mantissa.append("E").append(std::to_string(long(exponent) - 1));
}

std::string DecimalOf(const mpq_class& q, int digits)
{
    // The difference in bit lengths gives the power of two to within one, without dividing.
    const long bits = long(mpz_sizeinbase(q.get_num_mpz_t(), 2)) - long(mpz_sizeinbase(q.get_den_mpz_t(), 2));
    if (std::labs(bits) > ExtendedExponentBits)
        return WideDecimal(q, digits);
    return FormatNumber(RoundedToExtended(q), digits, '.');
}

} // namespace

FractionText FractionOf(const mpq_class& q, int digits)
{
    if (FitsTheLimit(q.get_num()) && FitsTheLimit(q.get_den()))
        return {q.get_str(), false};
    std::string text(DecimalMark);
    text.append(DecimalOf(q, digits));
    return {text, true};
}

std::string FractionString(const mpq_class& q, int digits)
{
    return FractionOf(q, digits).text;
}

} // namespace pivora
