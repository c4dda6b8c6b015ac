#include "input_error_message.h"

#include <array>

#include "error_reason.h"
#include "lookalike_characters.h"

namespace {

// Printable ASCII as it is, everything else as \xHH: a message stays plain ASCII and shows
// what stood there, also a control character or a byte of another encoding.
std::string escaped(std::string_view text)
{
    static constexpr std::array<char, 16> hex_digits{'0', '1', '2', '3', '4', '5', '6', '7',
                                                     '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string shown;
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        if (code >= ' ' && code <= '~') {
            shown.push_back(character);
        } else {
            shown += "\\x";
            shown.push_back(hex_digits.at(code >> 4U));
            shown.push_back(hex_digits.at(code & 15U));
        }
    }
    return shown;
}

}  // namespace

std::string input_error_message(input_item item, read_status status, std::string_view found)
{
    std::string message = "Eingabefehler: erwartet wurde ";
    if (item == input_item::start_value) {
        message += "der Startwert, eine Zahl wie 0.5";
    } else if (status == read_status::out_of_range) {
        message += "die Anzahl von Iterationen, eine ganze Zahl von -2147483648 bis 2147483647";
    } else {
        message += "die Anzahl von Iterationen, eine ganze Zahl wie 10";
    }

    if (status == read_status::input_ended) {
        message += ", aber die Eingabe war zu Ende.";
    } else {
        message += ", gefunden wurde \"";
        message += escaped(found);
        message += "\".";
        message += lookalike_characters_in_words(found);
    }
    // A decimal comma stops the start value short (0,5 reads as 0) and leaves the comma for the
    // count; either way the comma is what stands where a number was expected (only where no
    // number stood: the digits of a count out of range never begin with one).
    if (found.starts_with(',')) {
        message += " Dezimalzahlen bitte mit Punkt schreiben: 0.5 statt 0,5.";
    }
    message += '\n';
    return message;
}

std::string read_error_message(int error_number)
{
    return "Fehler beim Lesen der Eingabe: " + error_reason(error_number) + "\n";
}
