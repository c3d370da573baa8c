// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

// What Qt's own Russian texts add to start-up: finding, opening and mapping the translation
// file and installing it, as the game does once before its window is made.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTranslator>

#include "desktop/session/toolkit_translations.h"

namespace {

void InstallToolkitTranslations(benchmark::State& state)
{
    for (auto _ : state) {
        installToolkitTranslations(*QCoreApplication::instance());
        state.PauseTiming();
        for (QTranslator* const translator :
             QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(InstallToolkitTranslations)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
