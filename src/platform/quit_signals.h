#pragma once

namespace platform {

// SIGTERM (logout, shutdown) and SIGINT (Ctrl-C) end the program without a question. The
// handler only notes the signal; the back end reads the note between frames, so a file the game
// is writing inside a frame is always finished first. Only the program installs the handler:
// a test run keeps the default, so Ctrl-C still stops it.
void catchQuitSignals();
bool quitSignalled();

}  // namespace platform
