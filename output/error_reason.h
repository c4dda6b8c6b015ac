#pragma once

#include <string>

// Why a read or a write failed, in German plain ASCII: the usual causes in words, any other by
// its error number (the system's own text would be English).
std::string error_reason(int error_number);
