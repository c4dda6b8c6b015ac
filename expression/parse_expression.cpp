/*
 * Turns the typed text of g(x) into postfix nodes in one pass from left to right, or into the
 * first error met. The parsing methods call one another from the loosest binding to the tightest,
 * sum, product, signed_power, power, primary, and a parenthesis leads from primary back to sum.
 * They share the read position at_, and an operator is emitted after its operands have been read,
 * which gives the order the stack evaluation needs. A failure is recorded in error_ rather than
 * thrown; from then on emit adds nothing, the loops end and parse returns the error.
 */
#include "parse_expression.h"

#include <optional>

#include "double_from_short_digits.h"
#include "float_bits.h"
#include "float_from_digits.h"

namespace {

constexpr std::string_view expected_operand = "erwartet: eine Zahl, x, pi, e, eine Funktion oder (";
constexpr std::string_view expected_operator = "erwartet: + - * / ^ oder das Ende";

struct named_function {
    std::string_view name;
    operation op;
};

constexpr named_function functions[] = {
    {"sqrt", operation::square_root}, {"abs", operation::absolute},
    {"cos", operation::cosine},       {"sin", operation::sine},
    {"exp", operation::exponential},  {"log", operation::logarithm},
};

// The floats nearest to pi and to e.
constexpr std::uint32_t pi_bits = 0x40490fdbU;
constexpr std::uint32_t e_bits = 0x402df854U;
// Their nearest doubles: 3.141592653589793116 and 2.718281828459045091.
constexpr double pi_double = 0x1.921fb54442d18p+1;
constexpr double e_double = 0x1.5bf0a8b145769p+1;

// Compares with ASCII ranges, so the answer does not depend on the locale, and a byte of a UTF-8
// sequence is neither digit nor letter.
bool is_digit(char character)
{
    return character >= '0' && character <= '9';
}

bool is_hexadecimal_digit(char character)
{
    return is_digit(character) || (character >= 'a' && character <= 'f') ||
           (character >= 'A' && character <= 'F');
}

bool is_letter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

// Recursive descent, one function a precedence level. Every level that nests (a parenthesis, a
// function, a sign, a power) counts against the nesting limit, so the recursion stays shallow.
class parser {
  public:
    explicit parser(std::string_view text) : text_(text) {}

    std::variant<expression, expression_error> parse()
    {
        // Checked before anything is read, which bounds the work; for plain ASCII the reported
        // place is character 1001, the first one too many.
        if (text_.size() > longest_expression_text) {
            fail(longest_expression_text, "zu lang: hoechstens 1000 Zeichen");
            return *error_;
        }
        sum();
        skip_blanks();
        // sum returns at the first character it cannot use, so text left over is an error: in "x)"
        // the parenthesis is reported as character 2.
        if (!error_ && at_ < text_.size()) {
            fail(at_, expected_operator);
        }
        if (error_) {
            return *error_;
        }
        return expression{nodes_, most_on_stack_};
    }

  private:
    // Emitting inside the loop makes the operators group from the left: "1-2-x" becomes 1 2 - x -,
    // which is (1-2)-x.
    void sum()
    {
        product();
        for (;;) {
            skip_blanks();
            if (error_ || at_ == text_.size() || (text_[at_] != '+' && text_[at_] != '-')) {
                return;
            }
            const operation op = text_[at_] == '+' ? operation::add : operation::subtract;
            ++at_;
            product();
            emit(op);
        }
    }

    void product()
    {
        signed_power();
        for (;;) {
            skip_blanks();
            if (error_ || at_ == text_.size() || (text_[at_] != '*' && text_[at_] != '/')) {
                return;
            }
            const operation op = text_[at_] == '*' ? operation::multiply : operation::divide;
            ++at_;
            signed_power();
            emit(op);
        }
    }

    // A sign binds less tightly than a power: -x^2 is -(x^2).
    void signed_power()
    {
        // Called for each factor, so "2*-x" is allowed. Each sign costs one nesting level because
        // the method calls itself; a plus adds no node, and negate is emitted after the power it
        // applies to.
        skip_blanks();
        if (at_ < text_.size() && (text_[at_] == '-' || text_[at_] == '+')) {
            const bool minus = text_[at_] == '-';
            ++at_;
            if (!enter()) {
                return;
            }
            signed_power();
            leave();
            if (minus) {
                emit(operation::negate);
            }
            return;
        }
        power();
    }

    // Takes at most one exponent: in "x^2^3" the second ^ stays unread, and parse reports it as a
    // missing operator.
    void power()
    {
        primary();
        skip_blanks();
        if (error_ || at_ == text_.size() || text_[at_] != '^') {
            return;
        }
        ++at_;
        skip_blanks();
        // Looks one character past the 2 or 3, so that "x^23" and "x^2.5" are refused at the
        // exponent instead of being read as x^2 with something left over.
        const bool one_digit =
            at_ < text_.size() && (text_[at_] == '2' || text_[at_] == '3') &&
            (at_ + 1 == text_.size() || (!is_digit(text_[at_ + 1]) && text_[at_ + 1] != '.'));
        if (!one_digit) {
            fail(at_, "erwartet: 2 oder 3 nach ^");
            return;
        }
        emit(text_[at_] == '2' ? operation::square : operation::cube);
        ++at_;
    }

    void primary()
    {
        skip_blanks();
        if (error_) {
            return;
        }
        if (at_ == text_.size()) {
            fail(at_, expected_operand);
            return;
        }
        const char first = text_[at_];
        if (first == '(') {
            ++at_;
            parenthesised();
            return;
        }
        // A point starts a number when a digit follows it: ".5" is read, a lone "." is reported as
        // a missing operand.
        if (is_digit(first) ||
            (first == '.' && at_ + 1 < text_.size() && is_digit(text_[at_ + 1]))) {
            number();
            return;
        }
        if (is_letter(first)) {
            name();
            return;
        }
        fail(at_, expected_operand);
    }

    // After "(": the sum and its ")".
    void parenthesised()
    {
        // When the limit is hit the depth is not lowered again, which does no harm: the recorded
        // error ends the parse.
        if (!enter()) {
            return;
        }
        sum();
        leave();
        skip_blanks();
        if (error_) {
            return;
        }
        if (at_ == text_.size() || text_[at_] != ')') {
            fail(at_, "erwartet: )");
            return;
        }
        ++at_;
    }

    void name()
    {
        const std::size_t start = at_;
        // Takes the whole run of letters before comparing, so "ex" is one unknown name and not e
        // beside x.
        while (at_ < text_.size() && is_letter(text_[at_])) {
            ++at_;
        }
        const std::string_view word = text_.substr(start, at_ - start);
        if (word == "x") {
            emit(operation::variable);
            return;
        }
        if (word == "pi" || word == "e") {
            emit(operation::constant, float_from_bits(word == "pi" ? pi_bits : e_bits),
                 word == "pi" ? pi_double : e_double);
            return;
        }
        for (const named_function& function : functions) {
            if (word == function.name) {
                skip_blanks();
                if (at_ == text_.size() || text_[at_] != '(') {
                    fail(at_, "erwartet: ( nach " + std::string(word));
                    return;
                }
                ++at_;
                parenthesised();
                // Follows the argument's nodes, so the function finds its operand on top of the
                // stack: "sqrt(x)" becomes x, square_root.
                emit(function.op);
                return;
            }
        }
        fail(start, "unbekannter Name " + std::string(word) +
                        "; bekannt sind x, pi, e, sqrt, abs, cos, sin, exp, log");
    }

    // A decimal number (digits, a point, an exponent after e) or a hexadecimal one (0x, hex
    // digits, a point, a binary exponent after p), rounded once to float.
    void number()
    {
        scanned_digits digits{};
        // Needs a hexadecimal digit after the x, or after the x and a point. Otherwise "0x" is
        // read as the decimal 0, and the x left over is reported by parse.
        const bool hexadecimal = text_[at_] == '0' && at_ + 1 < text_.size() &&
                                 (text_[at_ + 1] == 'x' || text_[at_ + 1] == 'X') &&
                                 at_ + 2 < text_.size() &&
                                 (is_hexadecimal_digit(text_[at_ + 2]) ||
                                  (text_[at_ + 2] == '.' && at_ + 3 < text_.size() &&
                                   is_hexadecimal_digit(text_[at_ + 3])));
        digits.hexadecimal = hexadecimal;
        if (hexadecimal) {
            at_ += 2;
        }
        const auto digit_here = [&] {
            return at_ < text_.size() &&
                   (hexadecimal ? is_hexadecimal_digit(text_[at_]) : is_digit(text_[at_]));
        };
        while (digit_here()) {
            add_significand_digit(digits, text_[at_++], false);
        }
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            while (digit_here()) {
                add_significand_digit(digits, text_[at_++], true);
            }
        }
        const char exponent_letter = hexadecimal ? 'p' : 'e';
        // ORing in 0x20 folds ASCII capitals to small letters, so E and P are accepted too. In a
        // hexadecimal number e is itself a digit, hence the p.
        if (at_ < text_.size() && (text_[at_] | 0x20) == exponent_letter) {
            std::size_t after = at_ + 1;
            bool negative = false;
            if (after < text_.size() && (text_[after] == '+' || text_[after] == '-')) {
                negative = text_[after] == '-';
                ++after;
            }
            // Without a digit the letter is not an exponent: "2e" leaves the e unread.
            if (after < text_.size() && is_digit(text_[after])) {
                // The position moves past the letter and the sign once a digit is certain, so
                // "2e+" leaves everything from the e unread.
                at_ = after;
                std::int64_t exponent = 0;
                while (at_ < text_.size() && is_digit(text_[at_])) {
                    add_exponent_digit(exponent, text_[at_++]);
                }
                digits.explicit_exponent = negative ? -exponent : exponent;
            }
        }
        // A minus before the number was read by signed_power and becomes a negate node of its own.
        // Where the double is empty, double_evaluation_of answers constant_not_exact.
        emit(operation::constant, float_from_digits(false, digits),
             double_from_short_digits(digits));
    }

    void skip_blanks()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    // One level deeper, opened by the character just read.
    bool enter()
    {
        if (++depth_ > deepest_expression_nesting) {
            // Callers have already stepped over the sign or the parenthesis, so at_ - 1 is that
            // character and cannot fall below zero.
            fail(at_ - 1, "zu tief geschachtelt: hoechstens 100 Ebenen");
            return false;
        }
        return true;
    }

    void leave()
    {
        --depth_;
    }

    void emit(operation op, float constant = 0.0F,
              std::optional<double> double_constant = std::nullopt)
    {
        if (error_) {
            return;
        }
        // Follows the stack's height as the evaluation will see it: a constant or x adds a value,
        // a binary operator turns two into one, the others replace the top. "1+2*x" reaches 3
        // before the multiplication and ends at 1; the peak becomes stack_needed.
        switch (op) {
            case operation::constant:
            case operation::variable:
                ++on_stack_;
                break;
            case operation::add:
            case operation::subtract:
            case operation::multiply:
            case operation::divide:
                --on_stack_;
                break;
            default:
                break;
        }
        most_on_stack_ = on_stack_ > most_on_stack_ ? on_stack_ : most_on_stack_;
        nodes_.push_back({op, constant, double_constant});
    }

    // The first failure is kept; the characters before the byte at `at` count as one each,
    // however many bytes UTF-8 gives them.
    void fail(std::size_t at, std::string_view message)
    {
        if (error_) {
            return;
        }
        std::size_t characters = 0;
        for (std::size_t index = 0; index < at && index < text_.size(); ++index) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so an
            // error after one two-byte character is reported as character 2.
            characters += (static_cast<unsigned char>(text_[index]) & 0xc0U) != 0x80U ? 1 : 0;
        }
        error_ = expression_error{characters + 1, std::string(message)};
    }

    // A view of the caller's text, which must outlive the parser; the nodes and the error message
    // hold no reference to it.
    std::string_view text_;
    std::size_t at_ = 0;
    // Levels open at the moment, not levels opened in all: "(x)+(x)" never goes beyond 1.
    std::size_t depth_ = 0;
    std::vector<expression_node> nodes_;
    std::size_t on_stack_ = 0;
    std::size_t most_on_stack_ = 0;
    // Once set it stays set, and the parsing methods test it before reading on.
    std::optional<expression_error> error_;
};

}  // namespace

std::variant<expression, expression_error> parse_expression(std::string_view text)
{
    return parser(text).parse();
}

std::string expression_error_text(const expression_error& error)
{
    return "Eingabefehler in g(x) bei Zeichen " + std::to_string(error.position) + ": " +
           error.message;
}
