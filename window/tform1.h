// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#pragma once

#include <cstdint>

#include <QWidget>

class Announcer;
class GuessEdit;
class HistoryLabel;
class PushButton;
class QLabel;

// The game's one window: the prompt, the guess box, the history of guesses to its right and the
// give-up/continue button below. The program keeps its frame fitted to the work area.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    GuessEdit* Edit1;     // the guess box
    HistoryLabel* Label1; // the history: one line per entry, each after a carriage return
    PushButton* Button1;  // give up / continue; Tag 0 while playing, 1 while the answer shows
    QLabel* Label2;       // the prompt

    void FormCreate();
    void Edit1KeyPress(QChar key);
    void FormShow();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Scores an accepted guess into the history; four bulls win and start the next game.
    void enterGuess(int32_t guess);
    void appendToHistory(const QString& entry);
    void shrinkHistoryToFit();
    void emptyGuessBox();

    Announcer* announcer_ = nullptr; // what changed, said again for a screen reader
    bool shownOnce_ = false;
};
