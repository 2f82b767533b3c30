#pragma once

namespace VTL_123 {

// The languages of the transfer panel's built-in texts, numbered as the universal options number them.
enum class VTLSupportedLanguagesEnum { en = 0, fra = 1, deusch = 2, ita = 3, rus = 4, esp = 5 };

}  // namespace VTL_123
