#pragma once

// Ends the event loop, and with it every nested one (a message box's included), when the session
// or a user asks the program to stop with SIGTERM, SIGINT or SIGHUP, so that the program leaves
// through the same door as when its window is closed. Call once, after the application object
// is made.
void quitOnTerminationSignals();
