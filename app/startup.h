#pragma once

// The start sequence of the editor: command line, home folder, the
// single-instance rule, the main window and the splash, the event loop, and
// the hand-off to the upgrader at the end. Returns the exit status.
int runEditor(int argc, char **argv);
