#include "figures.h"
#include "todo_file_fixture.h"

#include "providers/todo_provider.h"
#include "screens/search/search_results_model.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <array>

namespace {

constexpr int kTodoCount = 10'000;

bench::TodoFileFixture &fixture()
{
    static bench::TodoFileFixture instance(kTodoCount);
    return instance;
}

// One keystroke on the search page: the results for the new text, the index of search texts
// already made by the keystrokes before. The texts typed go from a tag that a few to-dos carry
// (in another case and in full-width letters) to words in every to-do's title.
void BM_SearchKeystroke(benchmark::State &state)
{
    TodoProvider store(fixture().clock, fixture().folder());
    store.loadTodos();
    SearchResultsModel results;
    results.setStore(&store);
    const std::array<QString, 6> typed { QStringLiteral("P"), QStringLiteral("Pro"),
        QStringLiteral("ＰＲＯＪＥＣＴ"), QStringLiteral("资料"), QStringLiteral("12"),
        QStringLiteral("季度报告") };
    size_t next = 0;
    for (auto _ : state) {
        results.setQuery(typed.at(next));
        benchmark::DoNotOptimize(results.count());
        next = (next + 1) % typed.size();
    }
    if (results.count() == 0)
        state.SkipWithError("nothing found");
}

BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return bench::runAndReport(argc, argv, [](const bench::Timings &t) {
        bench::printFigure("search_10k_us", t.at("BM_SearchKeystroke") * 1e6, "us");
    });
}
