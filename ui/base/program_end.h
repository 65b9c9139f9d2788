#pragma once
// The program's end request. Exit, closing the main window and a fatal
// catalog error ask for the end; the event loop takes the request up. A
// request made before the loop runs (during start-up) stops the loop right
// after it has started, and meanwhile every message box closes at once.

namespace dorvantel {

// Returns at once: the current handler and the rest of start-up go on.
void RequestProgramEnd();
bool ProgramEndPending();

// Runs the event loop until an end request and consumes that request.
// Always 0: the program's exit code does not depend on how it ended.
int RunEventLoop();

}  // namespace dorvantel
