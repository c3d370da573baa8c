#pragma once

#include <QString>

// The text as the player sees it: a carriage return ends a line.
inline QString WithLineBreaks(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
