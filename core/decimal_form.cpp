#include "core/decimal_form.h"

#include "core/number_text.h"

#include <math.h> // roundevenl: to a whole number, ties to even, whatever the rounding mode

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pivora {

namespace {

constexpr int MaxBiasedExponent = 32767;
constexpr int ExponentBias = 16383;
constexpr int RawDigitCount = 18;

// The fields of an x87 80-bit value: bytes 0-7 hold the significand with its
// explicit leading bit, bytes 8-9 the sign bit and the 15-bit biased exponent.
struct ExtendedFields {
    std::uint64_t significand;
    int biasedExponent;
    bool negative;
};

ExtendedFields FieldsOf(Extended v)
{
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &v, sizeof bytes);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    return {significand, signAndExponent & 0x7FFF, (signAndExponent & 0x8000) != 0};
}

// Division that rounds towards minus infinity, for b > 0.
int FloorDivide(int a, int b)
{
    const int quotient = a / b;
    return (a % b != 0 && a < 0) ? quotient - 1 : quotient;
}

// 18 significant digits of a magnitude and the decimal exponent E that goes
// with them: the magnitude is about 0.r1r2..r18 x 10^E.
struct RawDigits {
    std::array<char, RawDigitCount> digits;
    int E;
};

struct ScaledWhole {
    Extended N;
    int E;
};

// magnitude x 10^(18 - E) as a whole number; when E was one too small that
// has 19 digits, and one division by ten takes it back to 18.
ScaledWhole ScaleToWhole(Extended magnitude, int E)
{
    Extended N = roundevenl(ScaleByPowerOfTen(magnitude, RawDigitCount - E));
    if (N >= 1e18L) {
        N = roundevenl(N / 10);
        ++E;
    }
    return {N, E};
}

// e2 is the binary exponent of the normal, positive magnitude. 19728 / 65536
// lies just below log10(2), so the first estimate of E is right or one too
// large for small numbers, right or one too small for large ones.
RawDigits RawDigitsOf(Extended magnitude, int e2)
{
    const int estimate = FloorDivide(e2 * 19728, 65536) + 1;
    ScaledWhole whole = ScaleToWhole(magnitude, estimate);
    if (whole.N < 1e17L) {
        whole = ScaleToWhole(magnitude, estimate - 1);
    }
    RawDigits raw{};
    raw.E = whole.E;
    auto n = static_cast<std::uint64_t>(whole.N);
    for (int i = RawDigitCount - 1; i >= 0; --i) {
        raw.digits[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    return raw;
}

// Half away from zero on the decimal digits, so that a tie as typed rounds up
// even where the binary value lies a little below it: only digit p + 1
// decides, the digits after it are not looked at. A carry out of the first
// digit leaves "1" followed by zeros and raises E.
void RoundToDigits(RawDigits& raw, int p)
{
    if (p >= RawDigitCount || raw.digits[p] < '5') {
        return;
    }
    int i = p - 1;
    while (i >= 0 && raw.digits[i] == '9') {
        raw.digits[i] = '0';
        --i;
    }
    if (i >= 0) {
        ++raw.digits[i];
    } else {
        raw.digits[0] = '1';
        ++raw.E;
    }
}

DecimalForm FiniteDecimalForm(Extended magnitude, int e2, bool negative, int p)
{
    RawDigits raw = RawDigitsOf(magnitude, e2);
    RoundToDigits(raw, p);
    DecimalForm form;
    form.E = static_cast<std::int16_t>(raw.E);
    form.Negative = negative;
    form.DigitCount = std::min(p, RawDigitCount);
    while (raw.digits[form.DigitCount - 1] == '0') {
        --form.DigitCount;
    }
    std::copy_n(raw.digits.begin(), form.DigitCount, form.Digits.begin());
    return form;
}

// "E", a "-" for a negative exponent (never a "+"), at least two digits.
void AppendExponent(std::string& text, int exponent)
{
    text += 'E';
    if (exponent < 0) {
        text += '-';
    }
    const std::string digits = DecimalDigits(static_cast<std::uint64_t>(std::abs(exponent)));
    if (digits.size() < 2) {
        text += '0';
    }
    text += digits;
}

// d1, then the separator and d2..dk if there are more, then the exponent E - 1.
void AppendScientific(std::string& text, const DecimalForm& form, char separator)
{
    text += form.Digits[0];
    if (form.DigitCount > 1) {
        text += separator;
        text.append(form.Digits.data() + 1, form.DigitCount - 1);
    }
    AppendExponent(text, form.E - 1);
}

// E >= 1: the first E digits, padded with zeros, then any further digits after the separator.
void AppendWholePart(std::string& text, const DecimalForm& form, char separator)
{
    const int whole = std::min<int>(form.E, form.DigitCount);
    text.append(form.Digits.data(), whole);
    text.append(form.E - whole, '0');
    if (form.DigitCount > form.E) {
        text += separator;
        text.append(form.Digits.data() + form.E, form.DigitCount - form.E);
    }
}

// E in -3..0: "0", then for a nonzero value the separator, -E zeros and all digits.
void AppendFraction(std::string& text, const DecimalForm& form, char separator)
{
    text += '0';
    if (form.DigitCount > 0) {
        text += separator;
        text.append(-form.E, '0');
        text.append(form.Digits.data(), form.DigitCount);
    }
}

} // namespace

DecimalForm ToDecimalForm(Extended v, int p)
{
    const ExtendedFields fields = FieldsOf(v);
    DecimalForm form;
    if (fields.biasedExponent == MaxBiasedExponent) {
        // An infinity has only its leading bit set; anything else is a NaN.
        const bool infinity = (fields.significand << 1) == 0;
        form.E = infinity ? InfinityExponent : NanExponent;
        form.Negative = infinity && fields.negative;
        return form;
    }
    if (fields.biasedExponent == 0) {
        return form; // zero of either sign and every subnormal value: "0"
    }
    return FiniteDecimalForm(std::fabs(v), fields.biasedExponent - ExponentBias, fields.negative, p);
}

std::string LayOut(const DecimalForm& form, int p, char decimalSeparator)
{
    std::string text;
    if (form.Negative) {
        text += '-';
    }
    if (form.E == InfinityExponent) {
        text += "INF";
    } else if (form.E == NanExponent) {
        text += "NAN";
    } else if (form.E > p || form.E < -3) {
        AppendScientific(text, form, decimalSeparator);
    } else if (form.E >= 1) {
        AppendWholePart(text, form, decimalSeparator);
    } else {
        AppendFraction(text, form, decimalSeparator);
    }
    return text;
}

std::string DecimalDigits(std::uint64_t n)
{
    char buffer[20];
    int start = sizeof buffer;
    do {
        buffer[--start] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    return std::string(buffer + start, sizeof buffer - start);
}

} // namespace pivora
