// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

// Watches the making of the application object. Where no display server the toolkit would try
// can be reached (the X server in DISPLAY, or the Wayland compositor in WAYLAND_DISPLAY where Qt
// tries Wayland first), the toolkit ends the program there with a fatal message and a core dump;
// while this watches, the player gets one line naming the display instead, and exit status 1.
// Platforms other than those two (offscreen, VNC, …) are taken on trust.
//
// A failure with another cause (a platform plugin that cannot be loaded, say) ends the program
// with status 1 too, and with a line that gives the first of Qt's fatal message.
//
// The display is only looked for once the toolkit has failed, so a start that succeeds pays
// nothing for this. Qt's messages meanwhile are held back, and passed on when the watch ends, or
// before that line when the failure had another cause. A start that succeeds passes on all but
// Qt's warning of a session without XDG_RUNTIME_DIR, whose fallback serves the game.
class DisplayFailureWatch {
public:
    DisplayFailureWatch();
    ~DisplayFailureWatch();

    DisplayFailureWatch(const DisplayFailureWatch&) = delete;
    DisplayFailureWatch& operator=(const DisplayFailureWatch&) = delete;

    // Ends the watch, once the application object is made.
    void end();

private:
    bool watching_ = true;
};
