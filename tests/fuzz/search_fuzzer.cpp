// Small requests to the divider designer and the value finder, each checked against
// weighing every combination in GMP (the tests' brute forces), and legs typed as on the
// board, read and put in a circuit.
//
// Input: byte 0 picks which; the next bytes a request's fields, one each; for a leg, the
// rest is R1 and R2 as typed, split at '\n'.

#include "../core/designer_oracle.hpp"
#include "../core/finder_oracle.hpp"
#include "core/circuit.hpp"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace kwarvex;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Byte i of the input, 0 past its end.
struct bytes {
    const std::uint8_t* data;
    std::size_t size;
    int operator[](std::size_t i) const { return i < size ? data[i] : 0; }
};

// A few decades of a short series, so that weighing every network stays quick.
void finder_request_of(bytes b) {
    constexpr std::array series{e_series::e3, e_series::e6, e_series::e12};
    finder_request r;
    r.series = series[static_cast<std::size_t>(b[1] % 3)];
    r.first_decade = 2 + b[2] % 2;
    r.last_decade = r.first_decade + (r.series == e_series::e12 ? 0 : b[3] % 2);
    r.max_parts = 1 + b[4] % (r.series == e_series::e3 ? 4 : 3);
    r.value = {1 + b[5] * 256 + b[6], 1 + b[7] % 64};
    r.every_part = (b[8] & 1) != 0;
    if ((b[8] & 2) != 0) {
        r.excluded.push_back(
            {series_values(
                 r.series)[static_cast<std::size_t>(b[9]) % series_values(r.series).size()],
             r.first_decade});
    }
    if ((b[8] & 4) != 0) {
        r.low = rational{100 + b[10] * 4, 1};
    }
    if ((b[8] & 8) != 0) {
        r.high = rational{1000 + b[11] * 100, 1};
    }
    require(test::finder_mismatch(r).empty());
}

void designer_request_of(bytes b) {
    designer_request r;
    r.series = b[1] % 2 == 0 ? e_series::e6 : e_series::e12;
    r.first_decade = 3;
    r.last_decade = r.series == e_series::e6 ? 3 + b[2] % 2 : 3;
    r.max_parts = 2 + b[3] % 3;
    r.uin = {1 + b[4], 1 + b[5] % 8};
    r.uout = {b[6] % 255 + 1, 1 + b[7] % 8};
    r.scale = static_cast<scale_kind>(b[8] % 4);
    r.scale_value = r.scale == scale_kind::current ? rational{1, 100 + b[9] * 40}
                                                   : rational{500 + b[9] * 400, 1};
    if ((b[10] & 1) != 0) {
        r.load = rational{1000 + b[11] * 1000, 1};
    }
    r.every_part = (b[10] & 2) != 0;
    r.each_count = (b[10] & 16) != 0;
    if ((b[10] & 4) != 0) {
        // A regulator's feedback: Vout from Uin's terms, Vref from Uout's, a pin's current
        // either way, the scale its current or R2.
        r.regulator =
            feedback{r.uout,
                     {(b[11] % 9) - 4, 1'000'000},
                     (b[10] & 8) != 0 ? reference_across::upper : reference_across::lower};
        r.uout = r.uin;
        r.load.reset();
        r.scale = (b[8] & 1) != 0 ? scale_kind::current : scale_kind::r2;
        r.scale_value = r.scale == scale_kind::current ? rational{1, 100 + b[9] * 40}
                                                       : rational{500 + b[9] * 400, 1};
        const designer_result got = design_dividers(r);
        const rational vref = r.regulator->vref;
        if (vref.num * r.uout.den >= r.uout.num * vref.den) {
            require(got.designs.empty()); // Vout at or below Vref
            return;
        }
        require(got.designs == test::designer_oracle(r));
        return;
    }
    const designer_result got = design_dividers(r);
    if (r.uout.num * r.uin.den >= r.uin.num * r.uout.den) {
        require(got.designs.empty()); // not a divider
        return;
    }
    require(got.designs == test::designer_oracle(r));
}

// Each reads or says why not; read, they go into a circuit and give finite figures.
void legs_typed(std::string_view text) {
    const std::size_t cut = text.find('\n');
    const std::string_view one = text.substr(0, cut);
    const std::string_view two = cut == std::string_view::npos ? "1k" : text.substr(cut + 1);
    const auto r1 = parse_leg(one, ",");
    const auto r2 = parse_leg(two, ",");
    if (!r1 || !r2) {
        return;
    }
    for (const typed_network* l : {&r1.value, &r2.value}) {
        const std::vector<rational> parts = parts_in_order(*l);
        require(!parts.empty() && parts.size() <= 2);
        for (const rational& p : parts) {
            require(p.num > 0 && p.den > 0);
        }
    }
    circuit c;
    c.uin = {12, 1};
    c.uout = {5, 1};
    c.part_tolerance = {1, 20};
    const divider_in_circuit d = in_circuit(c, r1.value, r2.value);
    require(d.uout > 0 && d.uout < 12 && d.low <= d.uout && d.uout <= d.high);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bytes b{data, size};
    switch (data[0] % 3) {
    case 0:
        finder_request_of(b);
        break;
    case 1:
        designer_request_of(b);
        break;
    default:
        legs_typed(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
        break;
    }
    return 0;
}
