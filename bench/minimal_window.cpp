// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// The floor to compare the game's start-up with: a bare Qt 6 window with the game's four widgets
// in the same places, texts and fonts, and nothing else.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

int main(int argc, char* argv[])
{
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Быки и коровы"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(20);
    auto* const history = new QLabel(&window);
    history->setFont(font);
    history->move(424, 0);
    auto* const prompt = new QLabel(QStringLiteral("Введите Ваше число:"), &window);
    prompt->setFont(font);
    prompt->move(0, 24);
    prompt->adjustSize();
    auto* const edit = new QLineEdit(&window);
    QFont editFont(QStringLiteral("Arial"));
    editFont.setPointSize(42);
    editFont.setBold(true);
    edit->setFont(editFont);
    edit->setFrame(false);
    edit->setGeometry(274, 8, 129, edit->sizeHint().height());
    auto* const button = new QPushButton(QStringLiteral("Сдаюсь!"), &window);
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPointSize(25);
    button->setFont(buttonFont);
    button->setGeometry(0, 432, 193, 57);
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    edit->setFocus();
    return QApplication::exec();
}
