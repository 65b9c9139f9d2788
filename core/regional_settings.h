#pragma once
// The user's regional setting for the decimal separator.

namespace dorvantel {

// The decimal separator of the environment's numeric locale (LC_ALL,
// LC_NUMERIC, LANG, in this order of precedence): "," in a Russian locale,
// "." in an English one, and "." when the locale is unknown to the system or
// its separator is not a single byte.
char RegionalDecimalSeparator();

}  // namespace dorvantel
