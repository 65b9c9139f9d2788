#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace dorvantel::cli {

// A command line that the program cannot run: the message (Russian, UTF-8)
// names the argument and what it accepts. Ends the program with status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The program ran but could not deliver its result (a refused catalog, an
// output that cannot be written). Ends the program with status 1.
class RunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text in double quotes, as the messages show what the user gave.
inline std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.push_back('"');
  quoted.append(text);
  quoted.push_back('"');
  return quoted;
}

}  // namespace dorvantel::cli
