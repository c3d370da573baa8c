// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/session/resource_limits.h"

#include <array>

#include <sys/resource.h>

namespace {

struct Need {
    int resource;
    rlim_t amount;
    rlim_t unit;          // what the shell's command counts in
    const char* unitName; // as the message names it after a number
    const char* what;     // what the amount is of
    const char* command;  // the shell's command for the limit
};

// What the game takes, with room to spare. Unlimited, with a message box up and a screen reader's
// bus, it reaches a peak of 449 MiB of address space on Debian 12 and 447 MiB on Debian 13, of
// which 33 and 36 MiB are resident: most is reserved, not used (four 8 MiB thread stacks and
// four 64 MiB allocator arenas). Under a limit the libraries make do with less, until one of them
// fails: anywhere up to 180 MiB on Debian 12. It keeps 15 files open, on both.
constexpr rlim_t kMiB = rlim_t{1} << 20U;
constexpr std::array kNeeds{
    Need{RLIMIT_AS, 512 * kMiB, kMiB, " MiB", " of address space", "ulimit -v"},
    Need{RLIMIT_NOFILE, 64, 1, "", " open files", "ulimit -n"},
};

} // namespace

std::optional<std::string> ensureResourceLimits()
{
    for (const Need& need : kNeeds) {
        rlimit limit{};
        if (::getrlimit(need.resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
            limit.rlim_cur >= need.amount) {
            continue;
        }
        // The most the game can have: the hard limit, unless raising the soft one fails.
        rlim_t allowed = limit.rlim_max;
        if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= need.amount) {
            allowed = limit.rlim_cur;
            limit.rlim_cur = need.amount;
            if (::setrlimit(need.resource, &limit) == 0) {
                continue;
            }
        }
        const auto amount = [&need](rlim_t value) {
            return std::to_string(value / need.unit) + need.unitName;
        };
        return "bulls-and-cows needs " + amount(need.amount) + need.what + ", but " + need.command +
               " allows it only " + amount(allowed) + '.';
    }
    return std::nullopt;
}
