// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

class QWidget;

// For a top-level window that was just shown: sends the request to map it to the window manager
// at once, and prepares the window's first paint while the window manager maps it.
//
// Qt paints a window once it is exposed, and that first paint is slow: the backing store's
// memory is fresh, and the kernel supplies it page by page as it is first written; the glyphs
// and the style's pieces are drawn for the first time. Here the memory is supplied in one go and
// the window's controls are painted once into the store, while the window manager works, so the
// paint on the first expose is a quick repaint. X11 only; elsewhere it does nothing.
void prepareFirstPaintWhileMapping(QWidget* window);
