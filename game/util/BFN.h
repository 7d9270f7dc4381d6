/*
 * Stores a number as a coefficient and a separate power of ten, and offers comparison, arithmetic
 * and text on that pair. Building a BFN leaves the pair as given, whatever its form. The operators
 * that take a double wrap it in a BFN, pass it through compressed, run the BFN operator and pass
 * the result through compressed again.
 */
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

// A big floating-point number: coefficient x 10^exponent. The normal form keeps the exponent a
// multiple of 3 so that the text names a power of a thousand ("1.2345 Thousands").
class BFN {
public:
    double coefficient = 0.0;
    int64_t exponent = 0;

    BFN() = default;
    // Keeps both parts unchanged, so {101.2, 102} and {0.1012, 105} stand for the same amount with
    // different fields.
    BFN(double coefficient_, int64_t exponent_) : coefficient(coefficient_), exponent(exponent_) {}
    explicit BFN(double value) : BFN(value, 0) {}  // not normalised
    explicit operator double() const;

    static BFN Thousand() { return {1.0, 3}; }
    static BFN Million() { return {1.0, 6}; }
    static BFN Billion() { return {1.0, 9}; }
    static BFN Trillion() { return {1.0, 12}; }

    // The name of each named power of a thousand.
    static const std::map<int64_t, std::string>& _exponent_names();

    BFN compressed() const;
    void Compress();

    static bool Equals(const BFN& a, const BFN& b);
    // A null pointer counts as unequal instead of being read.
    bool Equals(const BFN* other) const { return other && Equals(*this, *other); }
    static bool Approx(double a, double b);
    static void ToCommonExponent(BFN& a, BFN& b);

    std::string ToString() const;
    std::string ToStringPrecise() const;
    std::optional<std::string> GetExponentName() const;
    bool GetExponentName(std::string& result) const;
    int32_t GetHashCode() const;

    friend bool operator==(const BFN& a, const BFN& b) { return Equals(a, b); }
    friend bool operator!=(const BFN& a, const BFN& b) { return !Equals(a, b); }
    friend bool operator>(const BFN& a, const BFN& b);
    friend bool operator<(const BFN& a, const BFN& b);
    friend BFN operator+(const BFN& a, const BFN& b);
    friend BFN operator-(const BFN& a, const BFN& b);
    friend BFN operator*(const BFN& a, const BFN& b);
    friend BFN operator/(const BFN& a, const BFN& b);
    // The double starts as b x 10^0 with a fixed exponent of 0, hence the compressed call before
    // the addition as well as after it.
    friend BFN operator+(const BFN& a, double b) { return (a + BFN(b).compressed()).compressed(); }
    friend BFN operator-(const BFN& a, double b) { return (a - BFN(b).compressed()).compressed(); }
    friend BFN operator*(const BFN& a, double b) { return (a * BFN(b).compressed()).compressed(); }
    friend BFN operator/(const BFN& a, double b) { return (a / BFN(b).compressed()).compressed(); }
};
