/*
 * Implements numbers stored as a coefficient times a power of ten, so they can grow past the range
 * of a double. Compress defines the normal form, with an exponent that is a multiple of three to
 * match the name table. Arithmetic returns results in that form, while comparisons and the hash
 * compress copies of their operands. The text functions print the fields as they stand, so a
 * caller wanting a tidy name compresses first.
 */
#include "util/BFN.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/assets/Reflect.h"
#include "engine/core/FloatChars.h"

ENGINE_STRUCT(BFN) {
    t.Field("coefficient", &BFN::coefficient);
    t.Field("exponent", &BFN::exponent);
}

namespace {

// Becomes infinity above about 10^308, so dividing by it turns a coefficient that is far too small
// into 0.
double Pow10(int64_t n) { return std::pow(10.0, static_cast<double>(n)); }

// The platform's default double text: the shortest digits that read back the same, in
// scientific form ("1E+20") from 10^15 up and below 10^-4.
std::string DefaultDouble(double v) {
    char buf[64];
    // The scientific form is produced first because its exponent decides which notation is used.
    auto sci = engine::FloatToChars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const char* e = std::find(buf, sci.ptr, 'e');
    int exp10 = 0;
    // from_chars rejects a leading plus sign, so it is stepped over; a minus sign is parsed.
    std::from_chars(e + 1 + (e[1] == '+'), sci.ptr, exp10);
    if (exp10 >= 15 || exp10 < -4) {
        char out[72];
        // Reuses the digits before the e and pads the exponent to two places: 2.5e-7 becomes
        // 2.5E-07.
        std::snprintf(out, sizeof out, "%.*sE%c%02d", static_cast<int>(e - buf), buf, exp10 < 0 ? '-' : '+',
                      exp10 < 0 ? -exp10 : exp10);
        return out;
    }
    auto fixed = engine::FloatToChars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, fixed.ptr);
}

// 17 significant digits, trailing zeros dropped, scientific from 10^17 up and below 10^-4.
std::string General17(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    std::string s(buf);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

int32_t HashDouble(double v) {
    uint64_t bits = 0;
    // Copies the bit pattern, since reading a double through an integer pointer is undefined. The
    // two 32-bit halves are then folded together with XOR.
    std::memcpy(&bits, &v, sizeof bits);
    return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}
int32_t HashInt64(int64_t v) {
    const uint64_t bits = static_cast<uint64_t>(v);
    return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}

}  // namespace

const std::map<int64_t, std::string>& BFN::_exponent_names() {
    // There is no entry for 0, so plain values below a thousand have no name.
    static const std::map<int64_t, std::string> names = {
        {-9, "Billionth"},      {-6, "Millionth"},       {-3, "Thousandth"},
        {3, "Thousands"},       {6, "Millions"},         {9, "Billions"},
        {12, "Trillions"},      {15, "Quadrillions"},    {18, "Quintillion"},
        {21, "Sextillions"},    {24, "Septillions"},     {27, "Octillions"},
        {30, "Nonillions"},     {33, "Decillions"},      {36, "Undecillions"},
        {39, "Duodecillions"},  {42, "Tredecillions"},   {45, "Quattuordecillions"},
        {48, "Quindecillions"}, {51, "Sexdecillions"},   {54, "Septendecillions"},
        {57, "Octodecillions"}, {60, "Novemdecillions"}, {63, "Vigintillions"},
    };
    return names;
}

BFN::operator double() const { return coefficient * Pow10(exponent); }

BFN BFN::compressed() const {
    BFN r = *this;
    r.Compress();
    return r;
}

void BFN::Compress() {
    // Every zero, negative zero included, becomes the same coefficient and exponent, and log10
    // never sees 0.
    if (coefficient == 0.0) {
        coefficient = 0.0;
        exponent = 0;
        return;
    }
    // Infinite or undefined coefficients have no normal form; they are left as they are rather
    // than turned into an undefined exponent.
    if (!std::isfinite(coefficient)) return;
    // Negative values take the normal form of their magnitude, so that -1234.5 reads like 1234.5.
    const int64_t shift = static_cast<int64_t>(std::floor(std::log10(std::fabs(coefficient))));
    // First leaves one digit before the point, then moves back to a multiple of three: 12345 with
    // exponent 0 becomes 1.2345 with exponent 4, then 12.345 with exponent 3.
    exponent += shift;
    coefficient /= Pow10(shift);
    // Integer division truncates towards zero, so negative exponents round up: 0.0005 becomes 5
    // with exponent -4, then 0.5 with exponent -3.
    const int64_t group = exponent / 3 * 3;
    coefficient *= Pow10(exponent - group);
    exponent = group;
}

bool BFN::Equals(const BFN& a, const BFN& b) {
    // Compressing first makes 1000 with exponent 0 equal to 1 with exponent 3.
    const BFN x = a.compressed(), y = b.compressed();
    return x.exponent == y.exponent && Approx(x.coefficient, y.coefficient);
}

bool BFN::Approx(double a, double b) { return std::fabs(a - b) <= 1e-14; }

void BFN::ToCommonExponent(BFN& a, BFN& b) {
    if (a.exponent == b.exponent) return;
    BFN& smaller = a.exponent < b.exponent ? a : b;
    const BFN& larger = a.exponent < b.exponent ? b : a;
    // Always scales towards the larger exponent: 5 with exponent 3 beside exponent 6 becomes
    // 0.005. Both arguments may be changed, so the operators pass copies.
    smaller.coefficient /= Pow10(larger.exponent - smaller.exponent);
    smaller.exponent = larger.exponent;
}

bool operator>(const BFN& a, const BFN& b) {
    const BFN x = a.compressed(), y = b.compressed();
    if (x.exponent == y.exponent) return x.coefficient > y.coefficient;
    // The exponent alone cannot decide, because of signs: -1 with exponent 6 is below 1 with
    // exponent 3. The smaller operand is therefore scaled to the larger exponent.
    if (x.exponent > y.exponent) return x.coefficient > y.coefficient / Pow10(x.exponent - y.exponent);
    return x.coefficient / Pow10(y.exponent - x.exponent) > y.coefficient;
}

bool operator<(const BFN& a, const BFN& b) {
    const BFN x = a.compressed(), y = b.compressed();
    if (x.exponent == y.exponent) return x.coefficient < y.coefficient;
    if (x.exponent > y.exponent) return x.coefficient < y.coefficient / Pow10(x.exponent - y.exponent);
    return x.coefficient / Pow10(y.exponent - x.exponent) < y.coefficient;
}

BFN operator+(const BFN& a, const BFN& b) {
    BFN x = a, y = b;
    BFN::ToCommonExponent(x, y);
    return BFN(x.coefficient + y.coefficient, x.exponent).compressed();
}

BFN operator-(const BFN& a, const BFN& b) {
    BFN x = a, y = b;
    BFN::ToCommonExponent(x, y);
    return BFN(x.coefficient - y.coefficient, x.exponent).compressed();
}

BFN operator*(const BFN& a, const BFN& b) {
    // Exponents add and Compress regroups: 200 and 50, both with exponent 3, give 10000 with
    // exponent 6, then 10 with exponent 9.
    return BFN(a.coefficient * b.coefficient, a.exponent + b.exponent).compressed();
}

BFN operator/(const BFN& a, const BFN& b) {
    // A zero divisor gives an infinite or undefined coefficient, which Compress leaves as it is.
    return BFN(a.coefficient / b.coefficient, a.exponent - b.exponent).compressed();
}

// An exponent without a name still leaves the separating space at the end.
std::string BFN::ToString() const { return DefaultDouble(coefficient) + " " + GetExponentName().value_or(""); }

std::string BFN::ToStringPrecise() const { return General17(coefficient) + "e" + std::to_string(exponent); }

std::optional<std::string> BFN::GetExponentName() const {
    const auto& names = _exponent_names();
    const auto it = names.find(exponent);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

bool BFN::GetExponentName(std::string& result) const {
    if (auto name = GetExponentName()) {
        result = *name;
        return true;
    }
    // The result is filled in either case; an exponent of 66 gives E66 and false.
    result.assign(1, 'E');
    result.append(std::to_string(exponent));
    return false;
}

int32_t BFN::GetHashCode() const {
    const BFN n = compressed();
    const uint32_t h1 = static_cast<uint32_t>(HashDouble(n.coefficient));
    const uint32_t h2 = static_cast<uint32_t>(HashInt64(n.exponent));
    // Unsigned arithmetic wraps by definition, whereas signed overflow would be undefined.
    return static_cast<int32_t>(h1 * 16777619u + h2 + 471804371u);
}
