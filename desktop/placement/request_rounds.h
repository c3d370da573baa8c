// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <optional>

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QTimer>

// The requests a window sends the window manager (or compositor) to be put back in place, counted
// in rounds, so that one that refuses every request is not asked forever. A round is the requests
// made while the situation stays the same: each is sent once the last has had its time to be
// answered, a few in a row; then the window waits until the situation changes.
class RequestRounds : public QObject {
    Q_OBJECT

public:
    // What a request is asked from: the frame the window finds, the frame it wants, and its state.
    struct Situation {
        QRect frame;
        QRect target;
        Qt::WindowStates states;
        bool operator==(const Situation&) const = default;
    };

    RequestRounds();

    // Counts a request for this situation against its round and returns true, when one may be
    // sent now. False while the last request still has time to be answered (the window then
    // looks again when that time is up) and once the round is spent.
    bool spendRequest(const Situation& now);
    // Whether the request just counted is the round's last.
    bool spentLast() const { return requestsLeft_ == 0; }
    // Whether the last request was made in the same situation, and went unanswered.
    bool askedBefore(const Situation& now) const { return lastRequest_ == now; }
    // The window is in place, or the window manager keeps it so: the next change starts afresh.
    void settle();

signals:
    // An unanswered request's time is up: time to look again. A window manager that ignores a
    // request (as some do during a drag) sends nothing to say so.
    void lookAgain();

private:
    std::optional<Situation> lastRequest_;
    int requestsLeft_ = 0;
    QElapsedTimer sinceLastRequest_;
    QTimer recheck_;
};
