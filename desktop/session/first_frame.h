// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

class QWidget;

// Shows a top-level window, sends the request to map it to the window manager at once, and
// prepares the window's first paint while the window manager maps it.
//
// Qt paints a window once it is exposed, and that first paint is slow: the backing store is made
// then, with a round trip to the X server for its shared memory; the memory is fresh, and the
// kernel supplies it page by page as it is first written; the glyphs and the style's pieces are
// drawn for the first time. Here the store is made just before the map request goes out, while
// the server is idle; then its memory is supplied in one go and the window's controls are
// painted once into it, while the window manager works, so the paint on the first expose is a
// quick repaint. X11 only; elsewhere the window is just shown.
void showPreparingFirstPaint(QWidget* window);
