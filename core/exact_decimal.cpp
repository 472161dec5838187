/*
 * Puts the digits and the exponent that ReadNumber splits off together as a GMP rational, without
 * rounding.
 */
#include "core/exact_decimal.h"

#include "core/number_text.h"

#include <string>

namespace pivora {

mpq_class ExactDecimal(std::string_view text)
{
    const NumberParts parts = ReadNumber(text, '.').parts;
    mpq_class q{mpz_class(std::string(parts.integerDigits) + std::string(parts.fractionDigits) + "0", 10)};
    q /= 10; // the "0" keeps the digits non-empty, as "." and ".e7" are 0
    // "2.5e3" gives the digits 25 and the exponent 3 - 1 = 2, so the result is 25 * 100 = 2500.
    const long exponent = parts.exponent - static_cast<long>(parts.fractionDigits.size());
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    if (exponent < 0)
        q /= power;
    else
        q *= power;
    return parts.negative ? mpq_class(-q) : q;
}

} // namespace pivora
