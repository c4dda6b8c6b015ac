#include "lookalike_characters.h"

#include <array>
#include <cstdint>

namespace {

// What a look-alike stands for, and so what to type instead.
enum class looks_like { blank, minus, digit, decimal_point, hidden, invisible, direction };

// A run of code points of one kind. For digits, `first_digit` is the digit of `first`, and the
// run counts upwards from it (the mathematical digits repeat 0 to 9 in five styles).
struct lookalike_run {
    char32_t first;
    char32_t last;
    looks_like kind;
    std::string_view name;
    int first_digit;
};

constexpr std::array<lookalike_run, 40> lookalike_runs{{
    {0x00A0, 0x00A0, looks_like::blank, "ein geschuetztes Leerzeichen", 0},
    {0x00AD, 0x00AD, looks_like::minus, "ein bedingter Trennstrich", 0},
    {0x00B2, 0x00B3, looks_like::digit, "eine hochgestellte Ziffer", 2},
    {0x00B9, 0x00B9, looks_like::digit, "eine hochgestellte Ziffer", 1},
    {0x02D7, 0x02D7, looks_like::minus, "ein Modifikator-Minus", 0},
    {0x061C, 0x061C, looks_like::direction, "eine arabische Richtungsmarke", 0},
    {0x0660, 0x0669, looks_like::digit, "eine arabisch-indische Ziffer", 0},
    {0x066B, 0x066B, looks_like::decimal_point, "ein arabisches Dezimaltrennzeichen", 0},
    {0x06F0, 0x06F9, looks_like::digit, "eine persische Ziffer", 0},
    {0x0966, 0x096F, looks_like::digit, "eine Devanagari-Ziffer", 0},
    {0x09E6, 0x09EF, looks_like::digit, "eine bengalische Ziffer", 0},
    {0x2007, 0x2007, looks_like::blank, "ein Ziffernleerzeichen", 0},
    {0x2009, 0x2009, looks_like::blank, "ein schmales Leerzeichen", 0},
    {0x200B, 0x200B, looks_like::invisible, "ein Leerzeichen ohne Breite", 0},
    {0x200C, 0x200D, looks_like::invisible, "ein Verbinder ohne Breite", 0},
    {0x200E, 0x200F, looks_like::direction, "eine Richtungsmarke", 0},
    {0x2010, 0x2010, looks_like::minus, "ein Bindestrich", 0},
    {0x2011, 0x2011, looks_like::minus, "ein geschuetzter Bindestrich", 0},
    {0x2012, 0x2012, looks_like::minus, "ein Ziffernstrich", 0},
    {0x2013, 0x2013, looks_like::minus, "ein Halbgeviertstrich", 0},
    {0x2014, 0x2014, looks_like::minus, "ein Geviertstrich", 0},
    {0x2015, 0x2015, looks_like::minus, "ein waagrechter Strich", 0},
    {0x202A, 0x202E, looks_like::direction, "eine Richtungssteuerung", 0},
    {0x202F, 0x202F, looks_like::blank, "ein schmales geschuetztes Leerzeichen", 0},
    {0x2060, 0x2060, looks_like::invisible, "ein Wortverbinder", 0},
    {0x2066, 0x2069, looks_like::direction, "eine Richtungsisolierung", 0},
    {0x2070, 0x2070, looks_like::digit, "eine hochgestellte Ziffer", 0},
    {0x2074, 0x2079, looks_like::digit, "eine hochgestellte Ziffer", 4},
    {0x207B, 0x207B, looks_like::minus, "ein hochgestelltes Minus", 0},
    {0x2080, 0x2089, looks_like::digit, "eine tiefgestellte Ziffer", 0},
    {0x208B, 0x208B, looks_like::minus, "ein tiefgestelltes Minus", 0},
    {0x2212, 0x2212, looks_like::minus, "ein typografisches Minus", 0},
    {0x2796, 0x2796, looks_like::minus, "ein fettes Minuszeichen", 0},
    {0xFE63, 0xFE63, looks_like::minus, "ein kleiner Bindestrich", 0},
    {0xFEFF, 0xFEFF, looks_like::hidden, "eine Byte-Order-Mark", 0},
    {0xFF0D, 0xFF0D, looks_like::minus, "ein Bindestrich voller Breite", 0},
    {0xFF0E, 0xFF0E, looks_like::decimal_point, "ein Punkt voller Breite", 0},
    {0xFF10, 0xFF19, looks_like::digit, "eine Ziffer voller Breite", 0},
    {0x1D7CE, 0x1D7FF, looks_like::digit, "eine mathematische Ziffer", 0},
    {0x1FBF0, 0x1FBF9, looks_like::digit, "eine Segmentanzeige-Ziffer", 0},
}};

// The code point of the UTF-8 sequence at the start of `text` and its length in bytes; a byte
// that begins no well-formed sequence gives no code point (none) and a length of 1.
struct decoded {
    char32_t point;
    std::size_t length;
};
constexpr char32_t none = 0xFFFFFFFF;

decoded next_code_point(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    char32_t point = lead;
    char32_t lowest = 0;  // the least code point of that length: shorter forms are ill-formed
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07U;
        lowest = 0x10000;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0FU;
        lowest = 0x800;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1FU;
        lowest = 0x80;
    } else if (lead >= 0x80) {
        return {none, 1};  // a continuation byte or an invalid lead
    }
    if (text.size() < length) {
        return {none, 1};
    }
    for (std::size_t next = 1; next < length; ++next) {
        const auto byte = static_cast<unsigned char>(text[next]);
        if ((byte & 0xC0U) != 0x80U) {
            return {none, 1};
        }
        point = (point << 6U) | (byte & 0x3FU);
    }
    if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return {none, 1};
    }
    return {point, length};
}

// What to type instead, for each kind of look-alike, in the order of looks_like; a digit's advice
// names the digit between its two parts.
constexpr std::array<std::string_view, 7> advice{
    "; bitte ein normales Leerzeichen tippen.",
    " (bitte - tippen).",
    " (bitte die Ziffer ",
    " (bitte . tippen).",
    ", ein unsichtbares Zeichen am Anfang mancher Textdateien.",
    ", ein unsichtbares Zeichen; bitte loeschen.",
    ", ein unsichtbares Zeichen, das die Schreibrichtung der Anzeige aendert: was davor oder "
    "danach steht, kann in anderer Reihenfolge erscheinen, als es gelesen wird; bitte loeschen."};

// Appends the sentence for `point`, of the run `run`, to `sentences`. Built from pieces in one
// loop, so that the appending is compiled once, not for each piece.
void append_sentence(std::string& sentences, const lookalike_run& run, char32_t point)
{
    const bool is_digit = run.kind == looks_like::digit;
    const char digit =
        static_cast<char>('0' + (run.first_digit + static_cast<int>(point - run.first)) % 10);
    const std::string_view digit_text(&digit, is_digit ? 1 : 0);
    // "U+" and four to six hexadecimal digits, written from the right.
    std::array<char, 8> code{};
    std::size_t first = code.size();
    for (char32_t rest = point; rest != 0 || code.size() - first < 4; rest >>= 4U) {
        code.at(--first) = "0123456789ABCDEF"[rest & 15U];
    }
    code.at(--first) = '+';
    code.at(--first) = 'U';
    const std::array<std::string_view, 10> pieces{
        " Darin steht ",
        run.name,
        is_digit ? " " : "",
        digit_text,
        " (",
        std::string_view(code.data() + first, code.size() - first),
        ")",
        advice.at(static_cast<std::size_t>(run.kind)),
        digit_text,
        is_digit ? " tippen)." : ""};
    for (const std::string_view piece : pieces) {
        sentences += piece;
    }
}

}  // namespace

std::string lookalike_characters_in_words(std::string_view text)
{
    std::string sentences;
    // The characters named so far; past 256 distinct ones (far more than the few dozen
    // characters an unusable item is shown with) no more are named.
    std::array<char32_t, 256> named{};
    std::size_t named_count = 0;
    for (std::size_t at = 0; at < text.size();) {
        const decoded character = next_code_point(text.substr(at));
        at += character.length;
        bool seen = false;
        for (std::size_t index = 0; index < named_count; ++index) {
            seen = seen || named.at(index) == character.point;
        }
        for (const lookalike_run& run : lookalike_runs) {
            if (!seen && named_count < named.size() && character.point >= run.first &&
                character.point <= run.last) {
                append_sentence(sentences, run, character.point);
                named.at(named_count++) = character.point;
            }
        }
    }
    return sentences;
}
