// Characters that come with numbers pasted from documents, PDFs and web pages, or typed on
// another keyboard layout, and look like a blank, a minus sign, a digit or a decimal point
// without being one, or are not seen at all (zero-width characters, and the controls of the
// writing direction, which make a display show characters in another order than they are read).
// Shown as escaped bytes they are nothing a student can read.
#pragma once

#include <string>
#include <string_view>

// A sentence for each distinct such character in the UTF-8 `text`, in the order they first
// stand there, each naming the character in German words with its code point and saying what to
// type instead (" Darin steht ein Halbgeviertstrich (U+2013) (bitte - tippen)."); plain ASCII.
// Bytes that are not well-formed UTF-8 are passed over; an empty string where nothing is named.
std::string lookalike_characters_in_words(std::string_view text);
