// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

// Takes SIGTERM, SIGINT and SIGHUP, with which the session or a user asks the program to stop.
// Until quitOnTerminationSignals() has handed them to a running event loop, they end the program
// at once, as they would without a handler, however long start-up waits. Call first thing.
void handleTerminationSignals();

// From the moment the event loop runs, those signals end it, and with it every nested one (a
// message box's included), so that the program leaves through the same door as when its window
// is closed. Call once, after the application object is made.
void quitOnTerminationSignals();
