// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "window_driver.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "desktop/placement/work_area_fitter.h"
#include "window/line_breaks.h"

// Drives a TForm1 with simulated keys and reads back what the player would see. showForm builds
// the window, typeText and press send it keys, and pressWatchingBoxes puts a BoxDismisser around a
// press, so that its timer records and closes modal boxes while the press is still being handled.
// Keys go to window handles, so the form must be shown first.
BoxDismisser::BoxDismisser(const TForm1& form, Qt::Key key)
    : form_(form)
    , key_(key)
{
    // Polls rather than waits for one shot: a box opens only once the nested event loop runs.
    poll_.setInterval(0);
    connect(&poll_, &QTimer::timeout, this, &BoxDismisser::poll);
    poll_.start();
}

void BoxDismisser::poll()
{
    QWidget* const box = QApplication::activeModalWidget();
    // A box that has no native window yet cannot take the key, so it is left for a later tick.
    if (box == nullptr || box == lastBox_ || box->windowHandle() == nullptr) {
        return;
    }
    // Set before the key goes out, so a tick that still finds this box up neither records it twice
    // nor sends it a second key.
    lastBox_ = box;
    const auto* const text = box->findChild<QLabel*>(QStringLiteral("messageText"));
    seen.append({.title = box->windowTitle(),
                 .text = text != nullptr ? text->text() : QString(),
                 .history = form_.Label1->caption(),
                 .frame = box->frameGeometry(),
                 .textWidth = text != nullptr ? text->width() : 0,
                 .textWraps = text != nullptr && text->wordWrap(),
                 .role = QAccessible::queryAccessibleInterface(box)->role()});
    QTest::keyClick(box->windowHandle(), key_);
}

std::unique_ptr<TForm1> showForm()
{
    auto form = std::make_unique<TForm1>();
    // As the program keeps it: the window fills the screen's work area.
    new WorkAreaFitter(form.get());
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) {
        qWarning("the window did not become active");
    }
    QCoreApplication::processEvents();
    return form;
}

void typeText(TForm1& form, const QString& text)
{
    // The character travels as the event's text, with no key code: 1342 becomes eight events, a
    // press and a release for each digit.
    for (const QChar c : text) {
        for (const auto action : {QTest::Press, QTest::Release}) {
            QTest::sendKeyEvent(action, form.windowHandle(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

void press(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

void pressTyping(TForm1& form, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    for (const auto action : {QTest::Press, QTest::Release}) {
        QTest::sendKeyEvent(action, form.windowHandle(), key, text, modifiers);
    }
}

QList<SeenBox> pressWatchingBoxes(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers,
                                  Qt::Key dismissKey, Settle settle)
{
    // Must exist before the press: a box opened by the key can hold press() in a nested event
    // loop, where this timer is what closes it.
    const BoxDismisser dismisser(form, dismissKey);
    press(form, key, modifiers);
    if (settle == Settle::WaitForStrayBoxes) {
        // Waiting keeps the event loop running, so the dismisser goes on polling.
        QTest::qWait(30);
    }
    return dismisser.seen;
}

QList<SeenBox> enter(TForm1& form, const QString& text, Settle settle)
{
    typeText(form, text);
    return pressWatchingBoxes(form, Qt::Key_Return, Qt::NoModifier, Qt::Key_Return, settle);
}

QStringList historyLines(const TForm1& form)
{
    // Empty parts are kept: 120 carriage returns give 121 lines, and an empty caption gives one
    // empty line.
    return form.Label1->caption().split(kCarriageReturn);
}

QSize plainLabelSize(const QString& caption, const QFont& font)
{
    // Inside a window: a label that is a window of its own would be kept within the screen.
    QWidget parent;
    auto* const label = new QLabel(withLineBreaks(caption), &parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->adjustSize();
    return label->size();
}
