// The main window's 500 ms tick with a schematic chosen: clock, sampling and the
// combination panel, whose schematic is drawn again only when the row or the pixel ratio
// changes. Run offscreen: build/bench/forms_bench
#include "qt/frm_kwarv.hpp"
#include "resources/resources.hpp"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

void tick_with_schematic(benchmark::State& state) {
    kwarvex::frm_kwarv window(kwarvex::system_services());
    window.findChild<QComboBox*>(QStringLiteral("cmb_pol"))->setCurrentIndex(1);
    window.findChild<QComboBox*>(QStringLiteral("cmb_elem"))->setCurrentIndex(2);
    window.show();
    for (auto _ : state) {
        window.tick();
        QCoreApplication::processEvents(); // includes repainting what the tick changed
    }
}
BENCHMARK(tick_with_schematic)->Unit(benchmark::kMicrosecond);

void load_schematic(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            kwarvex::res::load_bitmap(kwarvex::res::bitmap_parallel_resistors));
    }
}
BENCHMARK(load_schematic)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
