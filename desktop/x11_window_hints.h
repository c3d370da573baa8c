// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

class QWidget;

// The hints a top-level window gives the window manager, amended for a window that fills the work
// area. Qt writes these hints itself whenever it sees fit; amend them again after every time it
// does.

// Takes the move function out of the window's Motif hints, so that the window manager offers
// neither a title-bar drag nor a Move command for it. The decorations Qt chose stay.
void x11ForbidMove(const QWidget* window);

// Takes the resize increment out of the window's size hints. With its high-DPI scaling on, Qt
// asks for sizes in steps of one logical pixel (two native pixels at a scale of 2, and also at
// 1.5 and 1.75), and the window manager then cannot make the frame cover a work area of another
// size to the pixel. True when the hints had steps to take out.
bool x11AllowEverySize(const QWidget* window);

// True for the X event that tells that the window's Motif or size hints were written, by anyone.
// Whether they need amending takes a round trip to learn, which the two functions above make.
bool isX11WindowHintsEvent(const QWidget* window, const void* xcbEvent);
