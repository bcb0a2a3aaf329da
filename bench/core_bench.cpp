// Run: build/bench/core_bench   (see README for the figures measured)
#include "core/combination.hpp"
#include "core/designer.hpp"
#include "core/divider.hpp"
#include "core/finder.hpp"
#include "core/legs.hpp"
#include "core/pairs.hpp"
#include "core/part_import.hpp"
#include "core/part_sets.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <string>
#include <sys/resource.h>

namespace {

using namespace kwarvex;

void parse_int32_typical(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_int32("1000", ","));
    }
}
BENCHMARK(parse_int32_typical);

void parse_int32_worst(benchmark::State& state) {
    // Blanks, leading zeros and a long fraction: every character is looked at.
    const std::string text = "  \u00A0-000000002147483647," + std::string(200, '0') + "1 ";
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_int32(text, ","));
    }
}
BENCHMARK(parse_int32_worst);

void parse_part_notation(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_int32("4,7 kΩ", ",", unit::ohm));
    }
}
BENCHMARK(parse_part_notation);

// What the table asks for one result in the finest series: the best pair both ways.
void best_pairs_e192(benchmark::State& state) {
    const rational r2{23500, 7};
    for (auto _ : state) {
        benchmark::DoNotOptimize(best_pair(e_series::e192, r2, joined::series));
        benchmark::DoNotOptimize(best_pair(e_series::e192, r2, joined::parallel));
    }
}
BENCHMARK(best_pairs_e192)->Unit(benchmark::kMicrosecond);

// The whole design for one "Oblicz": E12, E24 and E96, two and three parts, 12 V to 3,3 V
// over 10 kΩ.
void divider_design(benchmark::State& state) {
    for (auto _ : state) {
        for (const e_series s : {e_series::e12, e_series::e24, e_series::e96}) {
            benchmark::DoNotOptimize(design_divider(s, {12, 1}, {33, 10}, {10000, 1}));
        }
    }
}
BENCHMARK(divider_design)->Unit(benchmark::kMicrosecond);

// The series by their place in e_series: 1 is E6, 6 is E192.
// The designer's ten best, 12 V ± 5 % → 3,3 V, parts of 1 Ω to 10 MΩ: the series, the most
// parts, the scale (0: R1 10 kΩ, 1: R1 + R2 10 kΩ, 2: 1 mA drawn, 3: R1 ∥ R2 10 kΩ), the
// load (1: 100 kΩ, 0: none) and every part (1: the check box ticked) by the arguments. The
// series' table of legs is built before the first run and kept, as in the program.
void divider_designer(benchmark::State& state) {
    designer_request r;
    r.uin = {12, 1};
    r.uout = {33, 10};
    r.series = static_cast<e_series>(state.range(0));
    r.max_parts = static_cast<int>(state.range(1));
    r.scale = static_cast<scale_kind>(state.range(2));
    r.scale_value = r.scale == scale_kind::current ? rational{1, 1000} : rational{10000, 1};
    if (state.range(3) != 0) {
        r.load = rational{100000, 1};
    }
    r.every_part = state.range(4) != 0;
    r.each_count = true; // as the window asks
    benchmark::DoNotOptimize(design_dividers(r));
    for (auto _ : state) {
        benchmark::DoNotOptimize(design_dividers(r));
    }
}
BENCHMARK(divider_designer)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6}, {3}, {0, 1, 2, 3}, {0, 1}, {0}})
    ->ArgsProduct({{1, 2, 3, 4}, {2, 4}, {0}, {1}, {0}})
    ->ArgsProduct({{5, 6}, {4}, {0, 1, 2, 3}, {0, 1}, {0}})
    ->ArgsProduct({{6}, {3, 4}, {0, 1, 2, 3}, {1}, {1}})
    ->Unit(benchmark::kMillisecond);

// A regulator's feedback divider, parts of 1 Ω to 10 MΩ, by the series, the most parts and
// the case: 1,25 V across R1 with 50 µA out of the adjust pin, for 5 V, with 5 mA through the
// divider (0) or R2 750 Ω (3); 0,8 V across R2, no current, for 3,3 V, with 100 µA (1) or
// R2 10 kΩ (2). Each placement in each scale.
void feedback_designer(benchmark::State& state) {
    struct feedback_case {
        rational vout;
        feedback regulator;
        scale_kind scale;
        rational scale_value;
    };
    const feedback adjust{{125, 100}, {50, 1'000'000}, reference_across::upper};
    const feedback pin{{8, 10}, {0, 1}, reference_across::lower};
    const feedback_case cases[] = {{{5, 1}, adjust, scale_kind::current, {5, 1000}},
                                   {{33, 10}, pin, scale_kind::current, {1, 10000}},
                                   {{33, 10}, pin, scale_kind::r2, {10000, 1}},
                                   {{5, 1}, adjust, scale_kind::r2, {750, 1}}};
    const feedback_case& c = cases[state.range(2)];
    designer_request r;
    r.uout = c.vout;
    r.regulator = c.regulator;
    r.scale = c.scale;
    r.scale_value = c.scale_value;
    r.series = static_cast<e_series>(state.range(0));
    r.max_parts = static_cast<int>(state.range(1));
    r.each_count = true; // as the window asks
    benchmark::DoNotOptimize(design_dividers(r));
    for (auto _ : state) {
        benchmark::DoNotOptimize(design_dividers(r));
    }
}
BENCHMARK(feedback_designer)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6}, {2, 3, 4}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond);

// The value finder's ten best at each kind's range by default: 37,4 kΩ from 1 Ω–10 MΩ
// (kind 0), 4,3 nF from 1 pF–10 mF (1, in pF) and 50 μH from 1 nH–1 H (2, in nH); the series
// (0 is E3, 6 E192), the most parts and every part (1: the check box ticked) by the
// arguments. The last argument 1 asks for an awkward value instead, 37,4159 kΩ, 4,31729 nF
// or 50,1234 μH: with many parts a round one is met exactly by fewer, and the search of the
// most parts is passed over. The series' table of legs is built before the first run and kept, as
// in the program.
void value_finder(benchmark::State& state) {
    struct kind_range {
        rational value;
        int last_decade;
    };
    constexpr kind_range kinds[] = {{{37400, 1}, 6}, {{4300, 1}, 9}, {{50000, 1}, 8}};
    constexpr rational awkward[] = {{374159, 10}, {431729, 100}, {501234, 10}};
    const kind_range& k = kinds[state.range(0)];
    finder_request r;
    r.value = state.range(4) != 0 ? awkward[state.range(0)] : k.value;
    r.last_decade = k.last_decade;
    r.series = static_cast<e_series>(state.range(1));
    r.max_parts = static_cast<int>(state.range(2));
    r.every_part = state.range(3) != 0;
    r.each_count = true; // as the window asks
    benchmark::DoNotOptimize(find_networks(r));
    for (auto _ : state) {
        benchmark::DoNotOptimize(find_networks(r));
    }
}
BENCHMARK(value_finder)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3, 4, 5, 6}, {3}, {0}, {0, 1}})
    ->ArgsProduct({{0, 1, 2}, {1, 3, 5, 6}, {4}, {0}, {0, 1}})
    ->ArgsProduct({{0, 1, 2}, {6}, {3, 4}, {1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The first search of a series: its table of legs built, then the search, as when a user
// first picks the series. The designer's four parts of E192 (R1 near 10 kΩ), and the
// finder's capacitors from E192 with four parts over ten decades.
void first_search(benchmark::State& state) {
    for (auto _ : state) {
        detail::drop_leg_tables();
        if (state.range(0) == 0) {
            designer_request r;
            r.uin = {12, 1};
            r.uout = {33, 10};
            r.series = e_series::e192;
            r.max_parts = 4;
            r.scale_value = {10000, 1};
            benchmark::DoNotOptimize(design_dividers(r));
        } else {
            finder_request r;
            r.value = {431729, 100}; // awkward: every size of network searched
            r.last_decade = 9;
            r.series = e_series::e192;
            r.max_parts = 4;
            benchmark::DoNotOptimize(find_networks(r));
        }
    }
}
BENCHMARK(first_search)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A user's set of 2 000 values of three digits, spread over 1 Ω–10 MΩ (±1 %), in place of
// a series: the designer, 12 V → 3,3 V, in each scale (0 to 3: R1 10 kΩ, R1 + R2 10 kΩ,
// 1 mA, R1 ∥ R2 10 kΩ), the finder, 37,4159 kΩ (4), and a regulator's feedback divider,
// 0,8 V across R2 for 3,3 V with 100 µA (6); and a set of capacitors as large, spread over
// 1 pF–10 mF, the finder at 4,31729 nF (5). Then whether the search is the first, its table
// built (1), or the table was built before the first run and kept, as in the program (0);
// the most parts; and for the divider, the load (1: 100 kΩ, 0: none).
void own_parts_search(benchmark::State& state) {
    const bool capacitors = state.range(0) == 5;
    auto own = std::make_shared<own_parts>();
    own->tolerance_tenths = 10;
    for (int i = 0; own->values.size() < 2000; ++i) {
        // Over ten decades each mantissa once a decade, as one per value would repeat the 900.
        const int step = capacitors ? i / 10 : i;
        own->values.push_back(
            {static_cast<std::int16_t>(100 + (step * 397) % 900), i % (capacitors ? 10 : 7)});
        sort_values(own->values);
    }
    const int parts = static_cast<int>(state.range(2));
    const auto search = [&] {
        if (state.range(0) == 4 || capacitors) {
            finder_request r;
            r.value = capacitors ? rational{431729, 100} : rational{374159, 10};
            r.own = own;
            r.max_parts = parts;
            benchmark::DoNotOptimize(find_networks(r));
            return;
        }
        designer_request r;
        r.own = own;
        r.max_parts = parts;
        if (state.range(0) == 6) {
            r.uout = {33, 10};
            r.regulator = feedback{{8, 10}, {0, 1}, reference_across::lower};
            r.scale = scale_kind::current;
            r.scale_value = {1, 10000};
        } else {
            r.uin = {12, 1};
            r.uout = {33, 10};
            r.scale = static_cast<scale_kind>(state.range(0));
            r.scale_value = r.scale == scale_kind::current ? rational{1, 1000} : rational{10000, 1};
            if (state.range(3) != 0) {
                r.load = rational{100000, 1};
            }
        }
        benchmark::DoNotOptimize(design_dividers(r));
    };
    search();
    for (auto _ : state) {
        if (state.range(1) != 0) {
            detail::drop_leg_tables();
        }
        search();
    }
}
BENCHMARK(own_parts_search)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {4}, {0, 1}})
    ->ArgsProduct({{0, 1, 2, 3}, {0}, {2, 3}, {0, 1}})
    ->ArgsProduct({{4, 5, 6}, {0, 1}, {4}, {0}})
    ->ArgsProduct({{4, 5, 6}, {0}, {2, 3}, {0}})
    ->Unit(benchmark::kMillisecond);

// Building a series' table of legs, which the first search in that series with three or
// four parts pays for: E24, E96 and E192.
void leg_table_build(benchmark::State& state) {
    const auto s = static_cast<e_series>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(detail::build_leg_table(s));
    }
    state.counters["MB"] = static_cast<double>(detail::build_leg_table(s)) / 1e6;
}
BENCHMARK(leg_table_build)->Arg(3)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

// Twenty different ranges of E192 tried one after another, as a user trying ranges does,
// each a two-part search that needs its table of pairs: the bytes the tables keep after
// them, and the process's peak resident memory.
void leg_tables_twenty_ranges(benchmark::State& state) {
    finder_request r;
    r.value = {4300, 1};
    r.series = e_series::e192;
    r.max_parts = 2;
    for (auto _ : state) {
        for (int first = 0; first <= 3; ++first) {
            for (int last = 6; last <= 10; ++last) {
                r.first_decade = first;
                r.last_decade = last;
                benchmark::DoNotOptimize(find_networks(r));
            }
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["kept MB"] = static_cast<double>(detail::kept_leg_bytes()) / 1e6;
    state.counters["peak RSS MB"] = static_cast<double>(usage.ru_maxrss) / 1e3;
}
BENCHMARK(leg_tables_twenty_ranges)->Iterations(1)->Unit(benchmark::kMillisecond);

// A board's bill of materials grouped by value, as KiCad writes it: `rows` rows of
// resistors, capacitors and chips, imported into a set of resistors (each row's kind from
// its designators) and into an empty one (the kind of most rows taken first).
std::string board_bill(int rows) {
    std::string out = "\"Reference\",\"Value\",\"Datasheet\",\"Footprint\",\"Qty\"\n";
    constexpr std::array<const char*, 4> values{"10k", "4K7", "100nF", "LM358"};
    constexpr std::array<const char*, 4> letters{"R", "R", "C", "U"};
    for (int i = 0; i < rows; ++i) {
        const auto k = static_cast<std::size_t>(i % 4);
        out += std::string("\"") + letters[k] + std::to_string(i) + "," + letters[k] +
               std::to_string(i + rows) + "\",\"" + values[k] + "\",\"~\",\"Footprint:X\",\"2\"\n";
    }
    return out;
}

void import_board(benchmark::State& state) {
    const std::string bytes = board_bill(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(import_parts(bytes, element_kind::resistors, state.range(1) == 1));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(import_board)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

void format_real_typical(benchmark::State& state) {
    double x = 5000.0 / 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(format_real(x, ","));
    }
}
BENCHMARK(format_real_typical);

void format_real_exponent(benchmark::State& state) {
    double x = 1.0 / 32766;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(format_real(x, ","));
    }
}
BENCHMARK(format_real_exponent);

void divider_typical(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(divider_command("12", "5", "1000", ","));
    }
}
BENCHMARK(divider_typical);

void divider_worst(benchmark::State& state) {
    // Sixteen digits of long division and the smallest quotient, in exponent form.
    for (auto _ : state) {
        benchmark::DoNotOptimize(divider_command(" 32767,4 ", "1", "1", ","));
    }
}
BENCHMARK(divider_worst);

void combination_typical(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(combination_command(
            "10", "15", combination{connection_kind::parallel, element_kind::resistors}, ","));
    }
}
BENCHMARK(combination_typical);

void combination_worst(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(combination_command(
            "2147483647", "2147483647",
            combination{connection_kind::parallel, element_kind::resistors}, ","));
    }
}
BENCHMARK(combination_worst);

} // namespace
