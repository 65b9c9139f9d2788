// Dorvantel: a calculator for a mains DC power supply.
#include "ui/application.h"
#include "ui/program.h"

int main(int, char**) {
  // Command-line arguments are not taken into account, not even Qt's own.
  int argumentCount = 1;
  char programName[] = "dorvantel";
  char* arguments[] = {programName, nullptr};
  dorvantel::DorvantelApplication application(argumentCount, arguments);
  return dorvantel::RunProgram();
}
