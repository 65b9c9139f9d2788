#pragma once
// The program's version, as --version and the application title give it.

namespace dorvantel {

inline constexpr const char* kProgramVersion = "1.0";

}  // namespace dorvantel
