// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

// The X events that concern a top-level window, each told apart once as it comes and passed on
// as a signal to whatever watches the window: one native event filter for all of them, instead of
// one per watcher that each looks at every event again. Nothing happens off X11.
class X11WindowEvents : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // The window's one watcher of X events, made on first asking; it lives as long as the window.
    static X11WindowEvents* of(QWidget* window);

    ~X11WindowEvents() override;

    X11WindowEvents(const X11WindowEvents&) = delete;
    X11WindowEvents& operator=(const X11WindowEvents&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // The window's frame may have moved or changed size: the window was configured, or its frame
    // extents were written.
    void frameMayHaveChanged();
    // The window's Motif hints or size hints were written, by anyone: Qt, the window manager, or
    // another client.
    void hintsWritten();
    // The list of the desktop's windows changed: a panel came or went. A window manager may publish
    // a new work area before it lists the panel that cut it short (openbox does).
    void clientListChanged();
    // Another client destroyed the window behind the program's back (as `xdotool windowclose`
    // does).
    void destroyedFromOutside();

private:
    explicit X11WindowEvents(QWidget* window);

    const QWidget* const window_;
};
