// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

class QWidget;

// Takes the move function out of the window's Motif hints, so that the window manager offers
// neither a title-bar drag nor a Move command for it. Qt writes these hints itself, from the
// window's flags, whenever it sees fit; call this again after every time it does.
void x11ForbidMove(const QWidget* window);

// True for the X event that tells that the window's Motif hints were written, by anyone. Whether
// they allow moving takes a round trip to learn, which x11ForbidMove makes.
bool isX11MotifHintsEvent(const QWidget* window, const void* xcbEvent);
