// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "window/tform1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLibraryInfo>
#include <QPalette>
#include <QShowEvent>
#include <QVersionNumber>

#include "game/game.h"
#include "play/play.h"
#include "window/announcer.h"
#include "window/fonts.h"
#include "window/guess_edit.h"
#include "window/history_label.h"
#include "window/line_breaks.h"
#include "window/message_box.h"
#include "window/push_button.h"

namespace {

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// To a screen reader the game is a window (a frame), named by its title, as a main window is:
// that is where its "say the title" command and its window switching look. Qt presents a plain
// widget as a filler, even when it is a window.
QAccessibleInterface* windowInterface(const QString& /*className*/, QObject* object)
{
    if (auto* const form = qobject_cast<TForm1*>(object)) {
        // Qt's accessibility cache takes ownership of the interface.
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    return nullptr;
}

// Whether Qt's accessibility bridge tells screen readers the focused button's new caption
// itself: Qt 6.8 does, and Orca 48 says it; Qt 6.4 sends the change without the text, and Orca 43
// says nothing of it.
bool bridgeSaysNewCaptions()
{
    return QLibraryInfo::version() >= QVersionNumber(6, 8);
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    static const bool windowRoleInstalled = (QAccessible::installFactory(windowInterface), true);
    Q_UNUSED(windowRoleInstalled);
    setWindowTitle(QStringLiteral("Быки и коровы"));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, Qt::black);

    Label1 = new HistoryLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arialFont(20));
    setColour(Label1, QPalette::WindowText, QColor(0, 255, 0));
    Label1->move(424, 0);

    Label2 = new QLabel(QStringLiteral("Введите Ваше число:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(arialFont(20));
    setColour(Label2, QPalette::WindowText, Qt::white);
    Label2->move(0, 24);
    Label2->adjustSize();

    Edit1 = new GuessEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(arialFont(42, true));
    Edit1->setFrame(false);
    setColour(Edit1, QPalette::Base, Qt::white);
    setColour(Edit1, QPalette::Text, QColor(255, 0, 0));
    Edit1->setGeometry(274, 8, 129, Edit1->sizeHint().height());
    Label2->setBuddy(Edit1);

    Button1 = new PushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(arialFont(25));
    Button1->setText(QStringLiteral("Сдаюсь!"));
    Button1->setGeometry(0, 432, 193, 57);

    setTabOrder(Edit1, Button1);

    announcer_ = new Announcer(this);

    connect(Edit1, &GuessEdit::characterTyped, this, &TForm1::Edit1KeyPress);
    connect(Button1, &PushButton::clicked, this, &TForm1::Button1Click);

    FormCreate();
}

void TForm1::FormCreate()
{
    game::NewGame();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Restoring from minimized shows the window again; only the first show counts.
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    Edit1->setFocus();
}

void TForm1::Edit1KeyPress(QChar key)
{
    if (key != kCarriageReturn) {
        return;
    }
    ++game::GameState.Attempts;

    const game::GuessCheck check = game::CheckGuess(Edit1->text().toStdString());
    if (check.accepted) {
        enterGuess(check.value);
    } else {
        MessageBox::showMessage(this, QString::fromStdString(check.message));
    }
    // Focused before it is emptied. A box drawn inside the window gives the focus to none of the
    // window's controls as it goes; the emptying's caret move, told first, would reach a busy
    // screen reader once the guess box has the focus, and Orca 48 takes such a move for the
    // focus's arrival and does not name the guess box.
    Edit1->setFocus();
    emptyGuessBox();
}

void TForm1::enterGuess(int32_t guess)
{
    const int32_t bulls = game::CountBulls(game::GameState.Secret, guess);
    const int32_t matches = game::CountMatches(game::GameState.Secret, guess);
    const QString entry = QString::fromStdString(
        play::guessLine(Edit1->text().toStdString(), bulls, matches - bulls));
    appendToHistory(entry);
    shrinkHistoryToFit();
    if (bulls != 4) {
        announcer_->announce(entry);
        return;
    }

    // A screen reader hears the win from its box. The winning line, told too, would be heard
    // after the box and its button by Orca 48, which presents a new window before other news.
    MessageBox::showMessage(this,
                            QString::fromStdString(play::winMessage(game::GameState.Attempts)));
    Label1->setCaption({});
    game::NewGame();
}

void TForm1::appendToHistory(const QString& entry)
{
    Label1->appendLine(entry);
}

void TForm1::shrinkHistoryToFit()
{
    play::shrinkToFit(
        Label1->font().pointSize(), [this] { return height() < Label1->y() + Label1->height(); },
        [this](int pointSize) {
            QFont smaller = Label1->font();
            smaller.setPointSize(pointSize);
            Label1->setFont(smaller);
        });
}

void TForm1::emptyGuessBox()
{
    // Setting the text, unlike clear(), also drops the box's undo history: nothing typed before
    // can come back with Ctrl+Z, and the memory it held is given back.
    Edit1->setText(QString());
}

void TForm1::Button1Click()
{
    if (Button1->Tag == 1) {
        Button1->setText(QStringLiteral("Сдаюсь!"));
        Button1->Tag = 0;
        Label1->setCaption({});
        emptyGuessBox();
        Edit1->setEnabled(true);
        game::NewGame();
        // The guess box, which a screen reader names as it takes the focus, is the news of the
        // new game. The button's new caption, told too, would be heard after it by Orca 48,
        // which presents a focus change before other news.
        Edit1->setFocus();
    } else if (Button1->Tag == 0) {
        const QString answer = QString::fromStdString(play::answerLine(game::GameState.Secret));
        const QString continueCaption = QStringLiteral("Продолжить");
        appendToHistory(answer);
        // Told before the caption changes: where Qt's bridge tells the focused button's new
        // caption itself, a screen reader presents the two in the order they came.
        announcer_->announce(answer, bridgeSaysNewCaptions() ? QString() : continueCaption);
        Button1->setText(continueCaption);
        Button1->Tag = 1;
        emptyGuessBox();
        Edit1->setEnabled(false);
        Button1->setFocus();
    }
}
