# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""What the tests that run the game on a real display share: a desktop of their own (desktop),
the game on it (game), its accessibility tree (accessibility), a screen reader (screen_reader),
startup notification (startup_notification), and a window manager that refuses every request
(refusing_window_manager, a program). CTest puts the folder above this one on PYTHONPATH."""
