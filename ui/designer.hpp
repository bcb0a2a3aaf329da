#pragma once
// The divider designer's window in words: what its boxes hold, checked box by box with the
// message each shows beside it, and the designs and the user's own divider as its rows.

#include "core/circuit.hpp"
#include "core/designer.hpp"
#include "ui/action.hpp"
#include "ui/presentation.hpp"
#include "ui/standard.hpp"

#include <array>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kwarvex::ui {

// The divider designer's own actions: it is opened from the main window's menu, filled from
// its divider.
enum class designer_do : std::uint8_t {
    open = 1,
    load,            // once created: its lists and their first choices
    scale,           // the scale chosen: the unit beside its value
    form,            // a divider from Uin or a regulator's feedback: its inputs and scales
    feedback_kind,   // a kind of regulator chosen: its figures filled in
    feedback_across, // the resistor the reference is across: the schematic
    parts,           // the series, set or most parts chosen: its table made ahead
    compute,         // "&Oblicz" or Enter: the designs and the user's own divider
    copy_row,        // a row as one line
    copy_all,        // the list as tab-separated text
    save_regulator,  // "Zapisz jako…": the feedback's figures kept as the user's regulator
};
constexpr window_id window_of(designer_do) {
    return window_id::designer;
}

// The window's own state: what its rows copy.
struct designer_state {
    std::vector<std::string> copies; // the rows, the user's own divider last
    std::string all;                 // the list, tab-separated
};

// What the boxes and lists hold; the lists' first choices are the window's defaults: the
// scale R1, E24, up to three parts.
struct designer_texts {
    std::string uin, tolerance, uout, load, scale_value;
    list_index scale = 0, series = 2, parts = 1;
    std::string own_r1, own_r2;
    bool every_part = false; // "Także części o znikomym wpływie"
    // The user's set chosen in place of a series; its tolerance is the parts'.
    std::shared_ptr<const own_parts> own;
    std::string own_name;
    // A regulator's feedback in place of a divider from Uin (form 1): Vout, the reference
    // and its spread, the pin's current (µA) typical and at most, and the resistor the
    // reference is across (0: R2, 1: R1). The scale is then the current or R2.
    list_index form = 0;
    std::string vout, vref, spread, pin, pin_most;
    list_index across = 0;
};

// The search and the circuit where every box reads, and beside each box what is wrong with
// it (empty where nothing is); the user's own R1 and R2 where both are typed and read.
struct designer_reading {
    std::optional<designer_request> request;
    std::optional<circuit> conditions;
    std::optional<regulator> feedback;   // in its place, for a regulator's feedback
    e_series series = e_series::e24;     // the parts' tolerance, and how their bands are read
    std::string parts_name;              // "E24", or "zestawu „Szuflada”"
    std::array<std::string, 5> messages; // Uin, its tolerance, Uout, RL, the scale's value
    // Vout, Vref, its spread, the pin's current and its most
    std::array<std::string, 5> feedback_messages;
    std::optional<divider_legs<rational>> own;
    std::array<std::string, 2> own_messages;
};
designer_reading read_designer(const designer_texts& t, std::string_view separator);

// A divider as a row: its legs, what it gives in the circuit, the whole row as one
// sentence (what a screen reader says and a click copies) and as spreadsheet columns.
struct designer_row {
    std::string legs; // "R1 10 kΩ + 220 Ω, R2 3,9 kΩ"
    std::string output, range, current, powers, impedance;
    std::string best; // as the best of its count: "z 2 części", "z 3: −0,078 % → dokładnie"
    std::string sentence;
    std::string columns; // tab-separated
    row_marking marking;
};
struct designer_list {
    std::string heading; // what the list is for, or why it is empty
    std::vector<designer_row> rows;
    std::optional<designer_row> own;
    std::string all; // the list tab-separated, a heading row first
};
designer_list designer_list_of(const designer_reading& r, std::string_view separator,
                               std::stop_token stop = {});

// The scale's unit as the box's label shows it, in a form.
std::string_view scale_unit(list_index form, list_index scale);

} // namespace kwarvex::ui
