// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/session/application_icon.h"

#include <QIcon>
#include <QPixmap>

// Compiled in as XPM: Qt reads that without its image-format plugins, whose loading would cost
// the start-up a millisecond or more, so the icon can be set before the window is mapped and
// the window manager has it from the first frame on.
#include "data/icons/32x32.xpm"

QIcon applicationIcon()
{
    return {QPixmap(windowIconXpm)};
}
