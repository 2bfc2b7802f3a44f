#include "common/time_string.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// A mix as a catalog holds it: lists, starts with lengths, several days, summer-term
// five-day lists, untimed and a few that do not parse.
const QStringList& realisticTimeStrings() {
    static const QStringList strings = {
        QStringLiteral("화5-2"),
        QStringLiteral("월1,2,3 수4,5"),
        QStringLiteral("화10,11"),
        QStringLiteral("토0-1.5"),
        QStringLiteral("월5.5-1 수5.5-1"),
        QStringLiteral("월1,2 화1,2 수1,2 목1,2 금1,2"),
        QStringLiteral("목6,7,8"),
        QStringLiteral("금2-3 월7-1.5"),
        QStringLiteral("null"),
        QStringLiteral("미정"),
        QStringLiteral(" "),
        QStringLiteral("화3 목3 금3"),
        QStringLiteral("월13-2"),
        QStringLiteral("수9,10,11,12"),
    };
    return strings;
}

void BM_ParseTimeString(benchmark::State& state) {
    const QStringList& strings = realisticTimeStrings();
    for (auto _ : state) {
        for (const QString& text : strings)
            benchmark::DoNotOptimize(parseTimeString(text));
    }
    state.SetItemsProcessed(state.iterations() * strings.size());
}
BENCHMARK(BM_ParseTimeString);

} // namespace
