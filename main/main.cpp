// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include <memory>

#include "desktop/session/startup.h"
#include "window/tform1.h"

int main(int argc, char* argv[])
{
    return runGame(argc, argv, [] { return std::make_unique<TForm1>(); });
}
