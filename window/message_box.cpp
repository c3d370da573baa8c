// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "window/message_box.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "window/application_title.h"
#include "window/line_breaks.h"
#include "window/window_shade.h"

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

// The application's colours, each set, so that none comes from the black window the box is drawn
// in.
QPalette applicationColours()
{
    QPalette colours = QGuiApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            colours.setBrush(group, colourRole, colours.brush(group, colourRole));
        }
    }
    return colours;
}

} // namespace

MessageBox::MessageBox(const QString& text, QWidget* parent, Placement placement)
    : QDialog(parent)
    , placement_(placement)
    , keysFromBehind_(this)
{
    static const bool alertRoleInstalled = (QAccessible::installFactory(alertInterface), true);
    Q_UNUSED(alertRoleInstalled);
    setWindowTitle(applicationTitle(QCoreApplication::applicationFilePath()));
    if (placement_ == Placement::InsideParent) {
        setWindowFlags(Qt::Widget);
        setPalette(applicationColours());
        setAutoFillBackground(true);
    } else {
        // A title and a close button, nothing to minimize or maximize.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        setModal(true);
    }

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
    if (placement_ == Placement::InsideParent) {
        addTitleRow(column);
    }
    column->addWidget(label);
    column->addLayout(buttonRow);

    ok->setFocus();
    if (placement_ == Placement::InsideParent) {
        return;
    }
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

void MessageBox::addTitleRow(QVBoxLayout* column)
{
    // The title is drawn, not a label: a screen reader hears it as the box's name, as it hears a
    // window's title, and not among its text.
    setAccessibleName(windowTitle());

    // As a window manager's close button: a click, never the keyboard's focus.
    close_ = new QToolButton(this);
    close_->setObjectName(QStringLiteral("messageClose"));
    close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    close_->setAutoRaise(true);
    close_->setFocusPolicy(Qt::NoFocus);
    close_->setAccessibleName(QCoreApplication::translate("QPlatformTheme", "Close"));
    connect(close_, &QToolButton::clicked, this, &QDialog::reject);

    auto* const titleRow = new QHBoxLayout;
    titleRow->addSpacing(QFontMetrics(titleFont()).horizontalAdvance(windowTitle()));
    titleRow->addStretch();
    titleRow->addWidget(close_);
    column->addLayout(titleRow);
}

QFont MessageBox::titleFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

void MessageBox::showMessage(QWidget* parent, const QString& text, Placement placement)
{
    if (placement == Placement::InsideParent && parent != nullptr) {
        WindowShade shade(parent->window());
        MessageBox box(text, &shade, placement);
        box.adjustSize();
        shade.centre(&box);
        shade.show();
        box.exec();
        return;
    }
    MessageBox box(text, parent);
    box.exec();
}

MessageBox::Placement MessageBox::placementHere()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
               ? Placement::InsideParent
               : Placement::OwnWindow;
}

bool MessageBox::focusNextPrevChild(bool next)
{
    // Inside the window, the window's own controls are next in the focus chain: they take no
    // input while the box is up.
    if (placement_ == Placement::InsideParent) {
        return true;
    }
    return QDialog::focusNextPrevChild(next);
}

void MessageBox::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (placement_ == Placement::InsideParent) {
        // Its edge, which a window manager's frame would draw around a box of its own.
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        // Its title, level with the close button.
        const int left = layout()->contentsMargins().left();
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(titleFont());
        painter.drawText(QRect(left, close_->y(), close_->x() - left, close_->height()),
                         Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
    }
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
