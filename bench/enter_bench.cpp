// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// One Enter in the window with a history of N lines: the handler, the history's measuring and
// shrinking, and the repaint that follows, on Qt's offscreen platform at 96 dpi. For contrast,
// the same append to a plain QLabel.
#include <array>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>

#include "desktop/placement/work_area_fitter.h"
#include "game/game.h"
#include "window/guess_edit.h"
#include "window/history_label.h"
#include "window/line_breaks.h"
#include "window/tform1.h"

namespace {

// A history of that many misses, entered through the handler so the font has shrunk as it would.
void fillHistory(TForm1& form, int lines)
{
    game::GameState.Secret = 1234;
    for (int i = 0; i < lines; ++i) {
        form.Edit1->setText(QStringLiteral("5678"));
        form.Edit1KeyPress(kCarriageReturn);
    }
    QApplication::processEvents();
}

void EnterWithHistory(benchmark::State& state)
{
    TForm1 form;
    new WorkAreaFitter(&form);
    form.show();
    QApplication::processEvents();
    fillHistory(form, static_cast<int>(state.range(0)));
    const QString history = form.Label1->caption();
    const int points = form.Label1->font().pointSize();

    for (auto _ : state) {
        form.Edit1->setText(QStringLiteral("5678"));
        form.Edit1KeyPress(kCarriageReturn);
        QApplication::processEvents(); // paints what changed
        state.PauseTiming();
        form.Label1->setCaption(history);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["points"] = points;
}
BENCHMARK(EnterWithHistory)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

void PlainLabelAppend(benchmark::State& state)
{
    QWidget window;
    window.resize(800, 800);
    auto* const label = new QLabel(&window);
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(1);
    label->setFont(font);
    QString history;
    for (int64_t i = 0; i < state.range(0); ++i) {
        history += QStringLiteral("\r5678 - ничего подобного!");
    }
    // Two appends in turn: a label given the text it already has returns at once.
    const std::array<QString, 2> captions{
        withLineBreaks(history + QStringLiteral("\r5678 - ничего подобного!")),
        withLineBreaks(history + QStringLiteral("\r5679 - 1 корова"))};
    window.show();
    size_t turn = 0;
    for (auto _ : state) {
        label->setText(captions[turn++ % captions.size()]);
        label->adjustSize();
        QApplication::processEvents();
    }
}
BENCHMARK(PlainLabelAppend)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
