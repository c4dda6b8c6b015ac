// A scanned number read exactly into double precision where one IEEE operation on exact operands
// does it: at most 15 significant decimal digits with a power of ten up to 10^22 (Clinger's fast
// path: both are exact doubles, and the one multiplication or division rounds once; a larger
// power of ten first moves into the digits while they stay below 10^15), or at most
// 13 hexadecimal digits whose value is a normal double (exact, no rounding at all). Other numbers
// are left unread: a correctly rounded reading of every decimal into double would need digits
// and wide integers far beyond what the float reading keeps.
#pragma once

#include <optional>

#include "float_from_digits.h"

std::optional<double> double_from_short_digits(const scanned_digits& digits);
