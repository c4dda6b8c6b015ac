#include "input_error_message.h"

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

    if (status == read_status::input_ended || found.empty()) {
        message += ", aber die Eingabe war zu Ende.";
    } else {
        message += ", gefunden wurde \"";
        message += found;
        message += "\".";
    }
    // A decimal comma stops the start value short (0,5 reads as 0) and leaves the comma for the
    // count; either way the comma is what stands where a number was expected.
    if (status == read_status::no_number && found.starts_with(',')) {
        message += " Dezimalzahlen bitte mit Punkt schreiben: 0.5 statt 0,5.";
    }
    message += '\n';
    return message;
}
