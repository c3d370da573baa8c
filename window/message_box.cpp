// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "window/message_box.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "window/application_title.h"
#include "window/line_breaks.h"

namespace {

// Screen readers announce an alert as soon as it appears, as they do for system message boxes.
QAccessibleInterface* alertInterface(const QString& /*className*/, QObject* object)
{
    if (auto* const box = qobject_cast<MessageBox*>(object)) {
        // Qt's accessibility cache takes ownership of the interface.
        return new QAccessibleWidget(box, QAccessible::AlertMessage);
    }
    return nullptr;
}

} // namespace

MessageBox::MessageBox(const QString& text, QWidget* parent)
    : QDialog(parent)
    , keysFromBehind_(this)
{
    static const bool alertRoleInstalled = (QAccessible::installFactory(alertInterface), true);
    Q_UNUSED(alertRoleInstalled);
    setWindowTitle(applicationTitle(QCoreApplication::applicationFilePath()));
    // A title and a close button, nothing to minimize or maximize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* const label = new QLabel(withLineBreaks(text), this);
    label->setObjectName(QStringLiteral("messageText"));
    label->setTextFormat(Qt::PlainText);
    const int wrapWidth = QGuiApplication::primaryScreen()->geometry().width() / 2;
    if (label->sizeHint().width() > wrapWidth) {
        label->setWordWrap(true);
        label->setFixedWidth(wrapWidth);
    }

    auto* const ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* const buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(ok);
    buttonRow->addStretch();

    auto* const column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(24, 20, 24, 14);
    column->setSpacing(18);
    column->addWidget(label);
    column->addLayout(buttonRow);

    ok->setFocus();
    centreOnPrimaryScreen();
    // A new resolution or another primary monitor while the box is up would leave it where it
    // was, perhaps off the screen, and the game blocked behind it.
    followScreen(QGuiApplication::primaryScreen());
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen* screen) {
        followScreen(screen);
        centreOnPrimaryScreen();
    });
}

void MessageBox::followScreen(QScreen* screen)
{
    if (screen != nullptr) {
        connect(screen, &QScreen::geometryChanged, this, &MessageBox::centreOnPrimaryScreen,
                Qt::UniqueConnection);
    }
}

void MessageBox::showMessage(QWidget* parent, const QString& text)
{
    MessageBox box(text, parent);
    box.exec();
}

void MessageBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Some window managers (openbox among them) offer to minimize any dialog whatever it asks
    // for. A minimized box would leave the game blocked behind it with nothing to click, so it
    // comes straight back.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        activateWindow();
    }
}

void MessageBox::centreOnPrimaryScreen()
{
    adjustSize();
    // The box's own frame is known once it is shown; before, the parent's is the best estimate.
    QMargins frame;
    if (isVisible()) {
        frame = windowHandle()->frameMargins();
    } else if (parentWidget() != nullptr && parentWidget()->window()->windowHandle() != nullptr) {
        frame = parentWidget()->window()->windowHandle()->frameMargins();
    }
    const QSize outer = size().grownBy(frame);
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    // A window's position is that of its frame.
    move(centre - QPoint(outer.width() / 2, outer.height() / 2));
}
