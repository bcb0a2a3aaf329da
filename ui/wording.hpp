#pragma once
// Everything the windows say that is not a control's fixed caption: messages with their
// titles and icons, the clock and its date, the About window's texts and mail link.

#include "core/joined.hpp"
#include "core/outcome.hpp"
#include "kwarvex/identity.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kwarvex::ui {

enum class message_icon : std::uint8_t { none, warning, question };

// A modal box with a single OK button.
struct message {
    std::string title;
    message_icon icon = message_icon::none;
    std::string text;
    bool operator==(const message&) const = default;
};

// The two joins, signed by their topology whatever the kind: "+" would read as a sum of
// capacitors in series, which is smaller than either.
inline constexpr std::string_view series_sign = " ─ ";
inline constexpr std::string_view parallel_sign = " || ";
inline constexpr std::string_view join_legend = "─ w szeregu, || równolegle";
constexpr std::string_view join_sign(joined wired) {
    return wired == joined::series ? series_sign : parallel_sign;
}

inline constexpr std::string_view error_title = "Błąd";
// A question's two buttons.
inline constexpr std::string_view yes_button = "Tak";
inline constexpr std::string_view no_button = "Nie";
// The question before unsaved sets would be lost, and its three buttons.
inline constexpr std::string_view unsaved_sets_question = "Zapisać zmiany w zestawach?";
inline constexpr std::string_view save_button = "Zapisz";
inline constexpr std::string_view discard_button = "Nie zapisuj";
inline constexpr std::string_view cancel_button = "Anuluj";

inline constexpr std::string_view divider_warning =
    "Uin musi być większe od Uout i Uin, Uout, R1>0!!!";
inline constexpr std::string_view combination_warning = "Wartości elementów muszą być dodatnie!!!";
// A command's warning, as its message box says it.
std::string_view warning_text(warning w);

// Which box, what is wrong with it and what is allowed instead. `box_label` names the
// box as the user sees it (for example "R1" beside the first element).
std::string failure_text(const failure& f, std::string_view separator,
                         std::string_view box_label = {});

// The box an outcome shows, if any: the command's warning or its failure, worded.
std::optional<message> message_for(const outcome& out, std::string_view separator,
                                   std::string_view box_label = {});

struct local_time {
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

std::string clock_text(const local_time& t);   // 09:05:30
std::string date_tooltip(const local_time& t); // Dzisiaj jest 29-01-2001

// The About window's texts.
inline constexpr std::string_view contact_address = identity::contact;
inline constexpr std::string_view invitation =
    "Masz jakiś problem?\nMoże jakiś pomysł unowocześnienia?";
// The link the mail program is asked to open.
std::string mail_url();
message mail_failed();
// The clipboard refused the copy (another program holds it).
message copy_failed();
message system_info_unavailable();

} // namespace kwarvex::ui
