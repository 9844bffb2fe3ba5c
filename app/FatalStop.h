#pragma once
// The one way start-up stops when the game cannot go on (a data folder it cannot use, a stored
// file it cannot read): the message goes to standard error and, in a window run, to a message
// window first; then the process ends with the status at once, saving nothing, so nothing
// stored is overwritten on the way out.
#include <string>

namespace ZEV {

// Stops the process with status after showing message (see above).
[[noreturn]] void FatalStop(const std::string& message, int status);
// Whether FatalStop also shows its message in a window (set by a window run; off by default).
void SetFatalStopShowsWindow(bool showsWindow);

}  // namespace ZEV
