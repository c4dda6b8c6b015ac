#pragma once

// The value of a digit character in any base up to 16 (0-9, then a-f or A-F), or 16 for any
// other character: a character is a digit of base b exactly when its value is below b.
constexpr int digit_value(int character)
{
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    if (character >= 'a' && character <= 'f') {
        return character - 'a' + 10;
    }
    if (character >= 'A' && character <= 'F') {
        return character - 'A' + 10;
    }
    return 16;
}
