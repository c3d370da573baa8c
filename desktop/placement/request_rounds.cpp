// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "desktop/placement/request_rounds.h"

namespace {

// Requests in a row that the window manager may leave unanswered before the window stops asking
// until something changes, and how long it waits for an answer before it asks again.
constexpr int kRequestsPerRound = 3;
constexpr int kRecheckMilliseconds = 250;

} // namespace

RequestRounds::RequestRounds()
{
    recheck_.setSingleShot(true);
    recheck_.setInterval(kRecheckMilliseconds);
    connect(&recheck_, &QTimer::timeout, this, &RequestRounds::lookAgain);
}

bool RequestRounds::spendRequest(const Situation& now)
{
    if (!lastRequest_ || now != *lastRequest_) {
        // Something changed since the last request, whether the window manager answered it or
        // the user did something else: a new round.
        requestsLeft_ = kRequestsPerRound;
    } else if (const qint64 waited = sinceLastRequest_.elapsed(); waited < kRecheckMilliseconds) {
        // Not answered yet.
        recheck_.start(static_cast<int>(kRecheckMilliseconds - waited));
        return false;
    }
    if (requestsLeft_ == 0) {
        // Refused every time: the window waits for the next change instead of asking forever.
        recheck_.stop();
        return false;
    }
    --requestsLeft_;
    lastRequest_ = now;
    sinceLastRequest_.start();
    recheck_.start();
    return true;
}

void RequestRounds::settle()
{
    recheck_.stop();
    lastRequest_.reset();
}
