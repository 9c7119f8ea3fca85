/*
 * Writes numbers, time spans and texts according to format strings with {index,alignment:format}
 * items. TextFormat::Format finds the items and FormatValue picks the writer by the argument's
 * kind; for numbers an empty format goes to DefaultNumber, a letter with up to two digits to
 * StandardNumber and the rest to CustomNumber. Apart from plain integers and hexadecimal, finite
 * numbers pass through Digits, a decimal form that is rounded and scaled as text. The parts of a
 * TimeSpan come from its magnitude, which leaves the sign to the writers.
 */
#include "engine/ui/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kFloatGeneralDigits = 7; // below this many digits a float is never written with an exponent
constexpr int kDoubleGeneralDigits = 15;
constexpr int kFloatCustomDigits = 7; // significant digits custom formats round from
constexpr int kDoubleCustomDigits = 15;
// F, N and P start from these. A float 0.1 in F9 therefore gives 0.100000001, while the custom
// "0.#########" starts from 7 digits and gives 0.1.
constexpr int kFloatExactDigits = 9; // enough to tell every float apart
constexpr int kDoubleExactDigits = 17;

// A finite number as decimal digits: value = 0.d1d2d3... x 10^pointPos (digits without leading zeros).
struct Digits {
    // Can be set for zero too, so a writer that wants no minus there has to look at digits as
    // well.
    bool negative = false;
    // 1234.5 is "12345" with pointPos 4, and 0.005 is "5" with pointPos -2. Trailing zeros are
    // stripped as well, so 1200 is "12" with pointPos 4.
    std::string digits; // empty for zero
    int pointPos = 0;   // the number of digits before the decimal point
};

// The shortest digits that read back to the same float or double.
Digits ShortestDigits(double v, bool isFloat) {
    // v must be finite, since the parsing below counts on an 'e' in the output.
    Digits d;
    d.negative = std::signbit(v);
    char buf[64];
    // A float is narrowed first, so 0.1f gives the single digit "1" and not the longer digits of
    // its double value.
    std::to_chars_result r = isFloat
        ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(std::fabs(v)), std::chars_format::scientific)
        : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    size_t e = s.find('e');
    std::string mantissa;
    for (char c : s.substr(0, e))
        if (c != '.') mantissa += c;
    int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.empty()) return d; // zero
    d.digits = mantissa;
    // Scientific form has one digit before the point, hence the + 1: 1.25e+02 gives "125" with
    // pointPos 3.
    d.pointPos = exponent + 1;
    return d;
}

// `significant` digits of the value, correctly rounded from its binary value.
Digits SignificantDigits(double v, int significant) {
    Digits d;
    d.negative = std::signbit(v);
    // Holds the longest case: a format allows a precision of up to 99, which makes one digit, the
    // point, 98 more digits and an exponent such as e+308, 105 characters in all.
    char buf[128];
    // The precision passed counts only digits after the point, so significant must be at least 1.
    std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, significant - 1);
    std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    size_t e = s.find('e');
    std::string mantissa;
    for (char c : s.substr(0, e))
        if (c != '.') mantissa += c;
    int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.empty()) return d;
    d.digits = mantissa;
    d.pointPos = exponent + 1;
    return d;
}

Digits IntegerDigits(int64_t v) {
    Digits d;
    d.negative = v < 0;
    // Negating in unsigned arithmetic also works for the lowest int64_t, whose magnitude does not
    // fit an int64_t.
    uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    // Taken before the zeros are stripped, because pointPos has to count them.
    d.pointPos = static_cast<int>(d.digits.size());
    while (d.digits.back() == '0') d.digits.pop_back();
    return d;
}

Digits UnsignedDigits(uint64_t v) {
    Digits d;
    if (v == 0) return d;
    d.digits = std::to_string(v);
    d.pointPos = static_cast<int>(d.digits.size());
    while (d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Rounds to `decimals` digits after the point, halves away from zero.
void RoundToDecimals(Digits& d, int decimals) {
    if (d.digits.empty()) return;
    // decimals may be negative, which rounds to tens, hundreds and so on.
    int keep = d.pointPos + decimals; // digits that stay
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The value is below a tenth of the last kept place, so it becomes zero: 0.04 to 0 decimals
    // has keep = -1 + 0.
    if (keep < 0) {
        d.digits.clear();
        d.pointPos = 0;
        return;
    }
    // With keep at 0 the very first digit decides: 0.5 to 0 decimals keeps no digits, and the
    // carry below makes it 1.
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        // The carry ran past the front, because every kept digit was a 9 or none was kept. 0.996
        // to 2 decimals goes from "99" to "00" and then "100" with pointPos 1, which is stripped
        // to "1".
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.pointPos = 0;
}

std::string IntegerPart(const Digits& d) {
    std::string s;
    // Positions past the stored digits are the stripped trailing zeros: "12" with pointPos 4 gives
    // "1200".
    for (int i = 0; i < d.pointPos; ++i)
        s += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
    return s; // "" for values below 1
}

std::string FractionPart(const Digits& d, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        // Negative for the zeros right after the point: 0.05 is "5" with pointPos -1, so its two
        // places read positions -1 and 0 and give "05".
        int at = d.pointPos + i;
        s += (at >= 0 && at < static_cast<int>(d.digits.size())) ? d.digits[static_cast<size_t>(at)] : '0';
    }
    return s;
}

std::string Group(const std::string& integer) {
    std::string out;
    int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        out += integer[static_cast<size_t>(i)];
        // A comma follows when the digits still to come form whole groups of three: 1234567 gets
        // one with 6 left and one with 3 left.
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// The general form: plain digits, or d.dddE+XX beyond maxDigits digits before the point or below 1e-4.
std::string General(const Digits& d, int maxDigits) {
    if (d.digits.empty()) return d.negative ? "-0" : "0";
    std::string out = d.negative ? "-" : "";
    int pos = d.pointPos;
    // 0.0001 has pos -3 and is still written plainly; 0.00001 has pos -4 and becomes 1E-05.
    if (pos > maxDigits || pos < -3) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        int exponent = pos - 1;
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + buf;
    }
    if (pos <= 0) {
        // There are -pos zeros between the point and the first digit.
        out += "0." + std::string(static_cast<size_t>(-pos), '0') + d.digits;
        return out;
    }
    out += IntegerPart(d);
    if (static_cast<int>(d.digits.size()) > pos) out += "." + d.digits.substr(static_cast<size_t>(pos));
    return out;
}

// Meant for values that are not finite. NaN must be tested first: it compares false with 0 and
// would come out as Infinity.
std::string SpecialValue(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// The limit of three characters caps the precision at 99. A format such as "0.00" fails here and
// goes to CustomNumber.
bool IsStandardNumeric(std::string_view f) {
    if (f.empty() || f.size() > 3 || !std::isalpha(static_cast<unsigned char>(f[0]))) return false;
    for (size_t i = 1; i < f.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(f[i]))) return false;
    return true;
}

// Digits of a numeric argument for rounding from `significant` digits (floating) or exactly (integers).
Digits ArgDigits(const FormatArg& a, int significant) {
    switch (a.kind()) {
    case FormatArg::Kind::Int:
    case FormatArg::Kind::Bool: return IntegerDigits(a.asInt());
    case FormatArg::Kind::UInt: return UnsignedDigits(a.asUInt());
    default: return SignificantDigits(a.asDouble(), significant);
    }
}

bool IsFloating(const FormatArg& a) {
    return a.kind() == FormatArg::Kind::Float || a.kind() == FormatArg::Kind::Double;
}

std::string DefaultNumber(const FormatArg& a) {
    switch (a.kind()) {
    case FormatArg::Kind::Int: return std::to_string(a.asInt());
    case FormatArg::Kind::UInt: return std::to_string(a.asUInt());
    default: break;
    }
    double v = a.asDouble();
    if (!std::isfinite(v)) return SpecialValue(v);
    bool isFloat = a.kind() == FormatArg::Kind::Float;
    Digits d = ShortestDigits(v, isFloat);
    // The limit grows with the value's own digits. The float 16777216 has 8 of them and is written
    // in full, while 123456792 has the shortest digits 12345679 with pointPos 9 and becomes
    // 1.2345679E+08.
    int maxDigits = std::max(static_cast<int>(d.digits.size()), isFloat ? kFloatGeneralDigits : kDoubleGeneralDigits);
    return General(d, maxDigits);
}

// d is taken by value because rounding changes it.
std::string Fixed(Digits d, int decimals, bool grouped) {
    RoundToDecimals(d, decimals);
    std::string integer = IntegerPart(d);
    if (integer.empty()) integer = "0";
    // Tested after rounding, so -0.001 with 2 decimals gives 0.00 without a minus.
    std::string out = (d.negative && !d.digits.empty()) ? "-" : "";
    out += grouped ? Group(integer) : integer;
    if (decimals > 0) out += "." + FractionPart(d, decimals);
    return out;
}

// Returns false, with out untouched, when the letter does not suit the argument. f must have
// passed IsStandardNumeric, since its first character and the digits after it are read without a
// check.
bool StandardNumber(const FormatArg& a, std::string_view f, std::string& out) {
    char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(f[0])));
    bool hasPrecision = f.size() > 1;
    int precision = hasPrecision ? std::atoi(std::string(f.substr(1)).c_str()) : -1;
    bool floating = IsFloating(a);
    // Tested before the switch, so infinities and NaN ignore the format and do not reach the digit
    // functions.
    if (floating && !std::isfinite(a.asDouble())) {
        out = SpecialValue(a.asDouble());
        return true;
    }
    int exact = a.kind() == FormatArg::Kind::Float ? kFloatExactDigits : kDoubleExactDigits;
    switch (kind) {
    case 'D':
    case 'X': {
        if (floating) return false;
        if (kind == 'D') {
            Digits d = ArgDigits(a, 0);
            std::string integer = IntegerPart(d);
            if (integer.empty()) integer = "0";
            // The precision counts digits without the sign: -5 in D3 gives -005.
            if (precision > 0 && static_cast<int>(integer.size()) < precision)
                integer.insert(0, static_cast<size_t>(precision) - integer.size(), '0');
            out = (d.negative ? "-" : "") + integer;
        } else {
            // A negative value shows its 64-bit two's complement, so -1 gives sixteen f digits.
            // The case of the format letter sets the case of the digits.
            uint64_t bits = a.kind() == FormatArg::Kind::UInt ? a.asUInt() : static_cast<uint64_t>(a.asInt());
            char buf[32];
            std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, bits, 16);
            std::string hex(buf, r.ptr);
            bool upper = f[0] == 'X';
            for (char& c : hex) c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c)) : c);
            if (precision > 0 && static_cast<int>(hex.size()) < precision)
                hex.insert(0, static_cast<size_t>(precision) - hex.size(), '0');
            out = hex;
        }
        return true;
    }
    case 'F':
    case 'N': out = Fixed(ArgDigits(a, exact), hasPrecision ? precision : 2, kind == 'N'); return true;
    case 'P': {
        Digits d = ArgDigits(a, exact);
        // Multiplies by 100 by moving the point, which adds no rounding error: 0.256 in P1 gives
        // "25.6 %". Zero has to keep its pointPos of 0.
        if (!d.digits.empty()) d.pointPos += 2;
        out = Fixed(d, hasPrecision ? precision : 2, true) + " %";
        return true;
    }
    case 'G':
    case 'R':
        // R ignores a precision, and G0 means the same as G.
        if (!hasPrecision || precision == 0 || kind == 'R') {
            out = DefaultNumber(a);
            return true;
        }
        if (!floating) {
            Digits d = ArgDigits(a, 0);
            if (static_cast<int>(d.digits.size()) > precision) {
                Digits r = d;
                // Keeps precision digits in all. 12345 in G2 rounds to 2 - 5 = -3 decimals,
                // leaving "12" with pointPos 5, which General writes as 1.2E+04.
                RoundToDecimals(r, precision - d.pointPos);
                out = General(r, precision);
            } else {
                out = DefaultNumber(a);
            }
            return true;
        }
        // Rounds once, straight from the binary value to the wanted number of digits.
        out = General(SignificantDigits(a.asDouble(), precision), precision);
        return true;
    default: return false;
    }
}

// Custom numeric formats: '0' and '#' digit places, one '.', ',' grouping, '%' per hundred, quoted and
// escaped literals; anything else is written as it stands.
std::string CustomNumber(const FormatArg& a, std::string_view f) {
    if (IsFloating(a) && !std::isfinite(a.asDouble())) return SpecialValue(a.asDouble());
    // The format is read once into tokens; these are walked twice, first to count the digit
    // places, which decide the rounding and padding, and then to write the digits into them.
    struct Token {
        enum Kind { Zero, Hash, Point, Literal } kind = Literal;
        std::string_view text; // a literal's characters, within the format
    };
    // At most one token per character of the format: a short format's live on the stack.
    Token shortTokens[24];
    std::vector<Token> longTokens;
    Token* store = shortTokens;
    if (f.size() > std::size(shortTokens)) {
        // Sized in one go, so store stays valid while tokens are added.
        longTokens.resize(f.size());
        store = longTokens.data();
    }
    size_t tokenCount = 0;
    auto add = [&](Token::Kind kind, std::string_view text) { store[tokenCount++] = {kind, text}; };
    bool grouping = false, seenPoint = false, seenDigit = false;
    int percents = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '0' || c == '#') {
            add(c == '0' ? Token::Zero : Token::Hash, {});
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            // Only the first point divides the number; a later one ends up as a literal.
            add(Token::Point, {});
            seenPoint = true;
        } else if (c == ',') {
            // Grouping when it sits between digit places of the whole part; otherwise dropped.
            if (!seenPoint && seenDigit && i + 1 < f.size() && (f[i + 1] == '0' || f[i + 1] == '#')) grouping = true;
        } else if (c == '%') {
            // Each percent sign scales the number by 100 and is also printed as itself.
            ++percents;
            add(Token::Literal, f.substr(i, 1));
        } else if (c == '\'' || c == '"') {
            size_t end = f.find(c, i + 1);
            // An unclosed quote runs to the end of the format.
            if (end == std::string_view::npos) end = f.size();
            add(Token::Literal, f.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '\\' && i + 1 < f.size()) {
            // The character after a backslash loses its meaning. A backslash at the very end is
            // printed as itself.
            add(Token::Literal, f.substr(++i, 1));
        } else {
            add(Token::Literal, f.substr(i, 1));
        }
    }
    const std::span<const Token> tokens(store, tokenCount);
    int intPlaces = 0, minInt = 0, minDec = 0, maxDec = 0;
    bool inFraction = false, seenZero = false;
    // From the first '0' on, each whole-number place demands a digit, so "#00" sets minInt to 2
    // and "0##" sets it to 3. In the fraction the last '0' counts: "0.0##" gives minDec 1 and
    // maxDec 3.
    for (const Token& t : tokens) {
        if (t.kind == Token::Point) {
            inFraction = true;
            continue;
        }
        if (t.kind == Token::Literal) continue;
        if (!inFraction) {
            ++intPlaces;
            if (t.kind == Token::Zero) seenZero = true;
            if (seenZero) ++minInt;
        } else {
            ++maxDec;
            if (t.kind == Token::Zero) minDec = maxDec;
        }
    }
    int significant = a.kind() == FormatArg::Kind::Float ? kFloatCustomDigits : kDoubleCustomDigits;
    Digits d = ArgDigits(a, significant);
    if (!d.digits.empty()) d.pointPos += 2 * percents;
    // Comes after the percent shift, since the shown number is the one to round: 0.256 in "0%" is
    // 25.6 by now and gives 26%.
    RoundToDecimals(d, maxDec);
    std::string integer = IntegerPart(d);
    if (static_cast<int>(integer.size()) < minInt) integer.insert(0, static_cast<size_t>(minInt) - integer.size(), '0');
    // In "0.0##", 1.25 gives "250", trimmed to "25", and 2 gives "000", trimmed to the one
    // demanded "0".
    std::string fraction = FractionPart(d, maxDec);
    while (static_cast<int>(fraction.size()) > minDec && fraction.back() == '0') fraction.pop_back();

    // The minus goes in front of everything, leading literals included, and is dropped when the
    // number was rounded to zero.
    std::string out = (d.negative && !d.digits.empty()) ? "-" : "";
    int placeIndex = 0;                                       // integer places seen so far
    // 12345 in "00-00" has one digit too many, so the first place writes "12" and the result is
    // 123-45. The count is negative when there are more places than digits.
    int extra = static_cast<int>(integer.size()) - intPlaces; // digits beyond the places go with the first one
    size_t next = 0;                                          // next integer digit to write
    size_t fractionNext = 0;
    inFraction = false;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Token::Literal: out += t.text; break;
        case Token::Point:
            inFraction = true;
            // Without a fraction the point is left out too: 3 in "0.##" gives 3.
            if (!fraction.empty()) out += '.';
            break;
        case Token::Zero:
        case Token::Hash:
            if (!inFraction) {
                if (grouping) {
                    // A grouped number is written whole at its first place; the later whole-number
                    // places write nothing.
                    if (placeIndex == 0) out += Group(integer);
                } else {
                    int take = placeIndex == 0 ? std::max(extra + 1, 0) : 1;
                    // places in front of the digits there are stay empty
                    int placesLeft = intPlaces - placeIndex;
                    // Digits fill the places from the right. 123 in "##-##" leaves the first of
                    // the four places empty and the second takes the 1, which gives 1-23.
                    if (placeIndex > 0 && placesLeft > static_cast<int>(integer.size() - next)) take = 0;
                    if (placeIndex == 0 && placesLeft > static_cast<int>(integer.size())) take = 0;
                    for (int k = 0; k < take && next < integer.size(); ++k) out += integer[next++];
                }
                ++placeIndex;
            } else if (fractionNext < fraction.size()) {
                out += fraction[fractionNext++];
            }
            break;
        }
    }
    return out;
}

// ---------------------------------------------------------------- time spans

std::string Pad(int64_t v, int width) {
    std::string s = std::to_string(v);
    // width is a minimum; longer numbers are not cut. Callers pass magnitudes, so no minus gets
    // behind the zeros.
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
    return s;
}

// The form is [-][days.]hh:mm:ss[.fraction], with days and fraction left out when they are zero.
std::string DefaultSpan(TimeSpan t) {
    std::string out = t.ticks < 0 ? "-" : "";
    if (t.Days() > 0) out += std::to_string(t.Days()) + ".";
    out += Pad(t.Hours(), 2) + ":" + Pad(t.Minutes(), 2) + ":" + Pad(t.Seconds(), 2);
    int64_t fraction = (t.ticks < 0 ? -t.ticks : t.ticks) % TimeSpan::kTicksPerSecond;
    // The leading zeros carry place value, so a remainder of 5 is written as .0000005.
    if (fraction != 0) out += "." + Pad(fraction, 7);
    return out;
}

// No letter writes the sign, so spans of -5 and 5 seconds come out alike.
std::string CustomSpan(TimeSpan t, std::string_view f) {
    std::string out;
    int64_t fraction = (t.ticks < 0 ? -t.ticks : t.ticks) % TimeSpan::kTicksPerSecond; // 7 digits
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        // The length of a run of equal characters sets the width for the letters; quotes,
        // backslashes and other characters are handled one at a time.
        size_t run = 1;
        while (i + run < f.size() && f[i + run] == c) ++run;
        switch (c) {
        case 'd':
            out += Pad(t.Days(), static_cast<int>(run));
            i += run;
            break;
        case 'h':
            out += Pad(t.Hours(), run >= 2 ? 2 : 1);
            i += run;
            break;
        case 'm':
            out += Pad(t.Minutes(), run >= 2 ? 2 : 1);
            i += run;
            break;
        case 's':
            out += Pad(t.Seconds(), run >= 2 ? 2 : 1);
            i += run;
            break;
        case 'f':
        case 'F': {
            // Digits are cut off, not rounded, and letters beyond the seventh add nothing.
            size_t n = std::min<size_t>(run, 7);
            std::string digits = Pad(fraction, 7).substr(0, n);
            // F drops trailing zeros and may write nothing at all; a point in front of it in the
            // format is written all the same.
            if (c == 'F') {
                while (!digits.empty() && digits.back() == '0') digits.pop_back();
            }
            out += digits;
            i += run;
            break;
        }
        case '\'':
        case '"': {
            size_t end = f.find(c, i + 1);
            if (end == std::string_view::npos) end = f.size();
            out += f.substr(i + 1, end - i - 1);
            // Steps past the closing quote, or past the end of the format when there is none,
            // which ends the loop.
            i = end + 1;
            break;
        }
        case '\\':
            if (i + 1 < f.size()) out += f[i + 1];
            i += 2;
            break;
        case '%': ++i; break; // marks a one-letter custom format
        default:
            out += c;
            ++i;
            break;
        }
    }
    return out;
}

// Texts and booleans ignore the format, and spans have letters of their own, so only numbers get
// as far as the checks below the switch.
std::string FormatValue(const FormatArg& a, std::string_view f) {
    switch (a.kind()) {
    case FormatArg::Kind::Text: return std::string(a.asText());
    case FormatArg::Kind::Bool: return a.asInt() ? "True" : "False";
    case FormatArg::Kind::Span:
        if (f.empty() || f == "c" || f == "t" || f == "T") return DefaultSpan(a.asSpan());
        return CustomSpan(a.asSpan(), f);
    default: break;
    }
    if (f.empty()) return DefaultNumber(a);
    if (IsStandardNumeric(f)) {
        std::string out;
        if (StandardNumber(a, f, out)) return out;
        // Reached for an unknown letter, and for D or X with a float or double.
        Log::Warning("Number format \"{}\" is not supported; the number is written plainly", f);
        return DefaultNumber(a);
    }
    return CustomNumber(a, f);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Rounds to the nearest tick, halves away from zero.
    return TimeSpan(static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)));
}

// Parts may exceed 59: 0 hours, 90 minutes and 0 seconds give a span whose Hours() is 1 and
// Minutes() is 30.
TimeSpan TimeSpan::FromHMS(int hours, int minutes, int seconds) {
    return TimeSpan((static_cast<int64_t>(hours) * 3600 + minutes * 60 + seconds) * kTicksPerSecond);
}

namespace {
int64_t Magnitude(int64_t ticks) { return ticks < 0 ? -ticks : ticks; }
} // namespace

// Each part divides the magnitude by its unit and keeps what the next larger unit leaves over,
// while days have no upper limit: 90061 seconds are 1 day, 1 hour, 1 minute and 1 second.
int64_t TimeSpan::Days() const { return Magnitude(ticks) / (kTicksPerSecond * 86400); }
int TimeSpan::Hours() const { return static_cast<int>(Magnitude(ticks) / (kTicksPerSecond * 3600) % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(Magnitude(ticks) / (kTicksPerSecond * 60) % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(Magnitude(ticks) / kTicksPerSecond % 60); }
int TimeSpan::Milliseconds() const { return static_cast<int>(Magnitude(ticks) / (kTicksPerSecond / 1000) % 1000); }

std::string TextFormat::ToString(const FormatArg& value, std::string_view format) { return FormatValue(value, format); }

// A bad item does not fail the call: it is logged and copied as written, and the scan goes on
// behind its closing brace.
std::string TextFormat::Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            // A doubled '}' gives one, and a lone one is written as well.
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The first '}' ends the item, so the format part cannot contain one, even in quotes.
        size_t close = format.find('}', i);
        std::string_view item =
            close == std::string_view::npos ? format.substr(i + 1) : format.substr(i + 1, close - i - 1);
        // item: index[,alignment][:format]
        size_t colon = item.find(':');
        // Only the first colon splits the item, so later ones belong to the format: {0:hh\:mm} has
        // the format hh\:mm.
        std::string_view head = item.substr(0, colon);
        std::string_view formatText = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        size_t comma = head.find(',');
        std::string_view indexText = head.substr(0, comma);
        int index = -1, alignment = 0;
        bool ok = close != std::string_view::npos && !indexText.empty();
        if (ok) {
            auto r = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
            // The whole index must be a number, so a space or letter in it makes the item
            // malformed.
            ok = r.ec == std::errc() && r.ptr == indexText.data() + indexText.size() && index >= 0;
        }
        if (ok && comma != std::string_view::npos) {
            std::string_view alignText = head.substr(comma + 1);
            while (!alignText.empty() && alignText.front() == ' ') alignText.remove_prefix(1);
            auto r = std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment);
            ok = r.ec == std::errc() && r.ptr == alignText.data() + alignText.size();
        }
        // ok is tested first, so a negative index is not turned into a huge unsigned one.
        if (!ok || static_cast<size_t>(index) >= args.size()) {
            Log::Error("Text format \"{}\": item \"{{{}}}\" {}; written as it stands", format, item,
                       ok ? "names a missing value" : "is malformed");
            out += close == std::string_view::npos ? format.substr(i) : format.substr(i, close - i + 1);
            // Without a closing brace the rest of the text has just been written, so there is
            // nothing left to scan.
            if (close == std::string_view::npos) break;
            i = close;
            continue;
        }
        std::string value = FormatValue(args[static_cast<size_t>(index)], formatText);
        // The sign of the alignment picks the side and its size the width in bytes: {0,6:F1} with
        // 2.25 gives three spaces and 2.3, and with -6 the spaces follow. Longer values are not
        // cut.
        size_t width = static_cast<size_t>(std::abs(alignment));
        if (value.size() < width) {
            if (alignment > 0) value.insert(0, width - value.size(), ' ');
            else value.append(width - value.size(), ' ');
        }
        out += value;
        i = close;
    }
    return out;
}

} // namespace eng
