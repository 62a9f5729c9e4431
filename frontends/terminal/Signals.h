#pragma once

#include <string_view>

// What the terminal front end shares with its signal handlers: the flags they
// set, the pipe that wakes the wait in poll(), and the bytes that put the
// terminal back after a crash. A handler only sets a flag and writes to the
// pipe; on a crash (or a second request to quit) it writes the prebuilt reset,
// puts the terminal's modes back and lets the process die.
namespace signals {

// Keeps the terminal's modes as they are now, for the crash reset.
void saveTerminalModes();

// The wake pipe: opened before the handlers are installed; false when it cannot be.
bool openWakePipe();
void closeWakePipe();
// The end of the pipe to poll, and emptying it once it has woken the wait.
int wakeDescriptor();
void drainWakePipe();

// Installs the handlers (quit, resize, suspend, continue, crash, and the
// other signals that end the process: the terminal is put back before they
// do), keeping the dispositions they replace; a signal ignored at start stays
// ignored.
void installHandlers();
// Only the quit handlers, for plain mode, which has no terminal to put back:
// a quit signal ends the program at its next wait, or interrupts a write or
// a read that is blocked.
void installQuitHandlers();
// Puts back the dispositions that installHandlers (or installQuitHandlers) replaced.
void restoreHandlers();

// Ignores SIGPIPE and SIGXFSZ for the whole program: a write to a pipe
// without a reader, or past the file size limit, then fails like any other
// write (a save that is not written, a transcript that stops) instead of
// ending the program halfway.
void ignoreWriteSignals();

// The bytes a crash writes to the terminal (at most 512); empty for none.
void setCrashReset(std::string_view bytes);
// Puts the terminal back as a crash does: the prebuilt bytes and the modes
// (nothing in plain mode); safe where nothing else is, in std::terminate too.
void restoreTerminalAfterCrash();

// The quit signal received (SIGINT, SIGTERM, SIGHUP), or 0.
int quitSignal();
// Whether the window was resized, Ctrl-Z pressed, or the process continued
// since the last call; each call clears its flag.
bool takeResized();
bool takeSuspendRequest();
bool takeContinued();

// Stops the process as Ctrl-Z asked; returns when it is continued.
void stopProcess();

}  // namespace signals
