#pragma once
// How the command line ends when the user or the system stops it: Ctrl-C
// (SIGINT), kill (SIGTERM), a closed terminal (SIGHUP). The temporary file
// of -o or --waveform is removed, so a long sweep leaves neither a hidden
// file of tens of megabytes nor a changed target; then the signal ends the
// program as it would have without this, and the shell sees the same status
// (130, 143, 129).

namespace dorvantel::cli {

// Installs the handlers. A signal the program was started with ignored
// (nohup, a background job of a shell without job control) stays ignored.
// Call once, before any output is opened.
void RemoveTemporaryFilesOnEndingSignals();

}  // namespace dorvantel::cli
