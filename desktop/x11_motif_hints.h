// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

class QWidget;

// Takes the move function out of the window's Motif hints, so that the window manager offers
// neither a title-bar drag nor a Move command for it. Qt writes these hints itself, from the
// window's flags, whenever it sees fit; call this again after every time it does.
void x11ForbidMove(const QWidget* window);

// True for the X event that tells that the window's Motif hints were written and allow moving.
bool isX11MoveAllowedEvent(const QWidget* window, const void* xcbEvent);
