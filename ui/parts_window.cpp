// The user's sets of parts: the window that edits them, and the series lists of the tool
// windows that offer them. The file is read once, when a window that needs it first opens,
// and written only by "&Zapisz".
#include "core/part_import.hpp"
#include "core/part_text.hpp"
#include "ui/behaviour_steps.hpp"
#include "ui/part_words.hpp"
#include "ui/windows.hpp"

#include <algorithm>

namespace kwarvex::ui::detail {
namespace {

namespace pw = ids::parts;

// The kind list's positions are indexes into this array: take_edits turns a chosen item into a
// kind through it, and item_of goes the other way. The words load_parts puts in the list have to
// stand in the same order, or a set would change kind just by being shown and read back.
constexpr const auto& kind_by_item = kinds_listed;
// The same pairing for the series list: series_added looks the chosen item up here, so the items
// load_parts fills in must keep this order.
constexpr const auto& series_by_item = tables::listed_series;
// Caps both the faulty lines quoted by problems_text and the skipped lines quoted by
// import_summary, so that a long bad file still gives a message of readable length.
constexpr std::size_t shown_skipped_lines = 3;

// A kind that is not in the array gives its size, one past the last item, and not a negative
// number.
list_index item_of(element_kind k) {
    return static_cast<list_index>(std::find(kind_by_item.begin(), kind_by_item.end(), k) -
                                   kind_by_item.begin());
}

// Tenths of a percent as the tolerance box shows them, without the sign: 50 gives "5", and 5 gives
// "0,5" with a comma as the separator. The decimal is written just where it is not zero, so 125
// gives "12,5" but 100 gives "10".
std::string tolerance_text(int tenths, std::string_view separator) {
    std::string out = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        out.append(separator).append(std::to_string(tenths % 10));
    }
    return out;
}

// A window that shows no set still edits one: the first the user will save.
void ensure_a_set(sets_state& s, std::string_view separator) {
    if (s.sets.sets.empty()) {
        // 50 tenths is 5 %. The values start empty, so series_items does not offer this set
        // anywhere until it has some.
        s.sets.sets.push_back({"Zestaw 1", element_kind::resistors, 50, {}, {}});
    }
    // The typed texts run parallel to the sets: boxes[i] and tolerances[i] belong to sets[i].
    // Whatever adds, removes or replaces sets has to keep the three in step; here missing entries
    // are added empty.
    s.boxes.resize(s.sets.sets.size());
    s.tolerances.resize(s.sets.sets.size());
    for (std::size_t i = 0; i < s.sets.sets.size(); ++i) {
        // An empty text is filled from the tolerance the set holds. For the set on screen, a
        // take_edits that follows puts back what its box really says.
        if (s.tolerances[i].empty()) {
            s.tolerances[i] = tolerance_text(s.sets.sets[i].tolerance_tenths, separator);
        }
    }
    // The list cannot be empty by now, so the subtraction does not wrap. The clamp keeps s.shown a
    // valid index, which the functions below rely on without checking.
    s.shown = std::min(s.shown, s.sets.sets.size() - 1);
}

// What is typed for the shown set, kept in the state.
void take_edits(sets_state& s, const reader& r) {
    // A closed window has no boxes to read, and the state must keep what it last took from them.
    if (r.window(window_id::parts) == window_state::closed || s.sets.sets.empty()) {
        return;
    }
    part_set& one = s.sets.sets[s.shown];
    // A name the box could not show as it is (not UTF-8) stays byte for byte until edited.
    if (std::string typed = r.text(pw::txt_nazwa); typed != shown_name(one.name)) {
        one.name = std::move(typed);
    }
    // With nothing chosen in the list the kind falls back to item 0.
    one.kind = kind_by_item[chosen_or(r.selected(pw::cmb_rodzajm), kind_by_item.size(), 0)];
    // Tolerance and values are kept as raw text and parsed by checked_sets when saving, so a
    // half-typed figure survives a switch to another set and back.
    s.tolerances[s.shown] = r.text(pw::txt_tolerancja);
    s.boxes[s.shown] = r.text(pw::txt_wartosci);
}

// What the window's sets say, as one text: a change to any of them changes it.
std::string view_of(const sets_state& s) {
    std::string out;
    for (std::size_t i = 0; i < s.sets.sets.size(); ++i) {
        const part_set& one = s.sets.sets[i];
        // The two control characters close each field and each set. Without them, moving a letter
        // from the end of one field to the start of the next would give the same text and pass for
        // no change. The values compared are those typed in the box, not the parsed ones.
        out += one.name + '\x1f' + std::string(kind_word(one.kind)) + '\x1f' +
               (i < s.tolerances.size() ? s.tolerances[i] : "") + '\x1f' +
               (i < s.boxes.size() ? s.boxes[i] : "") + '\x1e';
    }
    return out;
}

// An empty text clears the line, which is how actions wipe a message that no longer applies.
void say(effect& e, std::string text) {
    e.steps.emplace_back(write(pw::lbl_komunikat, std::move(text)));
}

// The "Zestaw" list: every set by its name, the shown one chosen.
effect set_names(const sets_state& s) {
    effect e;
    std::vector<std::string> names;
    for (const part_set& one : s.sets.sets) {
        names.push_back(shown_name(one.name));
    }
    fill_list(e, pw::cmb_zestaw, names, static_cast<list_index>(s.shown));
    return e;
}

// Overwrites the boxes from the state, so anything typed must have been through take_edits first
// or it is lost. The state needs at least one set and a valid s.shown; ensure_a_set sees to both.
effect shown_set(const sets_state& s) {
    effect e = set_names(s);
    const part_set& one = s.sets.sets[s.shown];
    e.steps.emplace_back(write(pw::txt_nazwa, shown_name(one.name)));
    e.steps.emplace_back(set(pw::cmb_rodzajm, property::selected, item_of(one.kind)));
    e.steps.emplace_back(write(pw::txt_tolerancja, s.tolerances[s.shown]));
    e.steps.emplace_back(write(pw::txt_wartosci, s.boxes[s.shown]));
    e.steps.emplace_back(write(pw::lbl_plik, s.where.empty()
                                                 ? std::string("Brak folderu na plik zestawów.")
                                                 : "Plik: " + s.where));
    return e;
}

// The words for one fault. The kind matters for out_of_range alone, where the limits differ
// between resistors, capacitors and coils.
std::string line_fault_text(line_fault f, element_kind k) {
    switch (f) {
    case line_fault::no_set:
        return "przed nazwą zestawu";
    case line_fault::bad_name:
        return "pusta nazwa";
    case line_fault::bad_kind:
        return "nieznany rodzaj";
    case line_fault::bad_tolerance:
        return "tolerancja poza 0,1–50 %";
    case line_fault::bad_value:
        return "nie rozumiem wartości";
    case line_fault::out_of_range:
        return k == element_kind::resistors    ? "poza zakresem: od 0,1 Ω do 100 GΩ"
               : k == element_kind::capacitors ? "poza zakresem: od 0,1 pF do 100 mF"
                                               : "poza zakresem: od 0,1 nH do 100 H";
    case line_fault::other_kind:
        return "wartość innego rodzaju";
    case line_fault::bad_setting:
        return "nie rozumiem ustawienia stabilizatora";
    }
    return {};
}

// The first few faults joined with "; ", then a count of the rest: five problems give three quoted
// lines and "; i 2 więcej". `where` is put before each quoted line, and an empty list gives an
// empty text.
std::string problems_text(const std::vector<line_problem>& problems, std::string_view where) {
    std::string out;
    for (std::size_t i = 0; i < problems.size() && i < shown_skipped_lines; ++i) {
        out += (i == 0 ? "" : "; ") + std::string(where) + "wiersz " +
               std::to_string(problems[i].line) + " („" + problems[i].text +
               "”): " + line_fault_text(problems[i].fault, problems[i].kind);
    }
    if (problems.size() > shown_skipped_lines) {
        out += "; i " + std::to_string(problems.size() - shown_skipped_lines) + " więcej";
    }
    return out;
}

// The sets as a file holds them, into the window's state: each set's values in its box,
// the first shown, and nothing taken for an edit.
void took(sets_state& s, part_sets sets, std::string_view separator) {
    s.sets = std::move(sets);
    s.boxes.clear();
    s.tolerances.clear();
    for (const part_set& one : s.sets.sets) {
        s.boxes.push_back(write_values(one.values, one.kind));
    }
    // Reset before ensure_a_set, since an index into the former sets means nothing among the new
    // ones.
    s.shown = 0;
    ensure_a_set(s, separator);
    // Taken last, once ensure_a_set has filled in the tolerance texts and perhaps added a first
    // set. Taken earlier, those additions would count as unsaved edits and the window would ask
    // about them on closing.
    s.saved_view = view_of(s);
}

// The file as read: its sets into the state, the lines that did not read named.
effect sets_read(main_state& state, const reader& r, const file_read& f) {
    sets_state& s = state.parts;
    effect e;
    std::string said;
    sets_reading read;
    // On failure `read` stays empty, so the state ends up with the single set that ensure_a_set
    // makes up.
    if (f.outcome != file_outcome::done) {
        // A save reads the file again first, and replaces nothing it cannot read.
        // Without a folder the file's line says so already.
        said = s.where.empty() ? "" : "Nie udało się odczytać pliku " + s.where + ".";
        // With no bytes kept there is nothing for a later save to match the file against.
        // read_failed remembers why, so that saved can word its question for a file that could not
        // be read and not for another copy's save.
        s.as_read.reset();
        s.read_failed = !s.where.empty();
    } else {
        // A read that is done but brought no bytes counts as an empty file: no sets and no
        // problems.
        read = read_sets(f.bytes.value_or(""));
        s.as_read = f.bytes;
        s.read_failed = false;
        if (!read.problems.empty()) {
            said = "Pominięte w pliku (zostaną w nim): " + problems_text(read.problems, "");
        }
        for (const part_set& one : read.sets.sets) {
            const std::string shown = shown_name(one.name);
            if (too_long_to_show(one.name)) {
                // At most 40 bytes of the name are quoted. If the byte at the cut has the form
                // 10xxxxxx it continues a UTF-8 character, so the cut steps back to where that
                // character starts: a two-byte letter at bytes 39 and 40 is left out whole and the
                // cut becomes 39.
                std::size_t cut = std::min<std::size_t>(shown.size(), 40);
                while (cut < shown.size() &&
                       (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) {
                    --cut; // never inside a character
                }
                said += std::string(said.empty() ? "" : "; ") + "zestaw „" + shown.substr(0, cut) +
                        "…”: nazwa zestawu ma ponad 32 767 znaków, okno pokazuje jej początek; "
                        "zostaje bez zmian";
            } else if (shown != one.name) {
                said += std::string(said.empty() ? "" : "; ") + "zestaw „" + shown +
                        "”: nazwa zestawu nie jest w UTF-8; zostaje bez zmian";
            }
        }
    }
    // Set after a failed read too, so that opening the window again shows the state and does not
    // start another read over it.
    s.read = true;
    // This moves the sets out of `read`, so the messages about their names have to be put together
    // before it.
    took(s, std::move(read.sets), r.separator());
    // The read may have been started for the series lists of another window while this one is
    // closed; then there are no boxes to write, but the lists below still need the new sets.
    if (r.window(window_id::parts) != window_state::closed) {
        e = shown_set(s);
        say(e, said);
    }
    append(e, series_lists_refreshed(state, r));
    return e;
}

} // namespace

// Starts a read and returns at once: the state gets its sets in the callback, through sets_read.
// Without a folder there is nothing to wait for, so sets_read is called directly with a failed
// outcome, and s.where stays empty to tell that case from a file that would not read.
effect sets_file_read(main_state& state, const reader& r) {
    sets_state& s = state.parts;
    const std::string folder = r.sets_folder();
    s.where = folder.empty() ? "" : sysinfo::path_in(folder, std::string(sets_file_name));
    if (s.where.empty()) {
        return sets_read(state, r, {{}, file_outcome::failed, {}});
    }
    return {{read_file{window_id::parts, s.where,
                       [](main_state& st, const reader& rr, const file_read& f) {
                           return sets_read(st, rr, f);
                       }}}};
}

namespace {

// The first opening reads the file, and sets_read fills the boxes when the answer comes. Later
// openings fill them from the state. A window already open is not refilled, so what is being typed
// in it stays as it is.
effect open_parts(main_state& state, const reader& r) {
    effect e;
    const bool open = r.window(window_id::parts) != window_state::closed;
    if (!open) {
        e.steps.emplace_back(open_window{window_id::parts, true, false});
    }
    if (!state.parts.read) {
        append(e, sets_file_read(state, r));
    } else if (!open) {
        ensure_a_set(state.parts, r.separator());
        append(e, shown_set(state.parts));
    }
    e.steps.emplace_back(open_window{window_id::parts, false, true});
    return e;
}

// Fills the lists that do not depend on the sets. Item 2 is the series preselected here and also
// the fallback in series_added, so the two should change together.
effect load_parts() {
    effect e;
    fill_list(e, pw::cmb_rodzajm, tables::kind_items, 0);
    fill_list(e, pw::cmb_szeregm, tables::parts_series_items, 2);
    e.steps.emplace_back(set(pw::txt_wartosci, property::focus));
    return e;
}

// Appends to the three parallel lists and shows the new entry. The caller must call take_edits
// first, because shown_set replaces the boxes of the set shown until now.
effect added_set(main_state& state, part_set one, std::string tolerance, std::string box) {
    sets_state& s = state.parts;
    s.sets.sets.push_back(std::move(one));
    s.tolerances.push_back(std::move(tolerance));
    s.boxes.push_back(std::move(box));
    s.shown = s.sets.sets.size() - 1;
    effect e = shown_set(s);
    say(e, {});
    e.steps.emplace_back(set(pw::txt_nazwa, property::focus));
    return e;
}

// Where a question at the program's or the session's end is asked: over the sets' window
// where it is on screen.
window_id end_question_over(const reader& r) {
    return r.window(window_id::parts) == window_state::shown ? window_id::parts : window_id::main;
}

// The answer comes later through one of the two callbacks, so whatever should follow a save or a
// discard, such as closing the window, has to be in them and not after this call.
effect asked_to_save(window_id over, then_do if_save, then_do if_discard) {
    return {
        {ask_to_save{over,
                     {"Moje części", message_icon::question, std::string(unsaved_sets_question)},
                     std::move(if_save),
                     std::move(if_discard)}}};
}

// The edits given up: the sets as the file held them when read or last saved, in the
// window's state and in every list that offers them.
effect dropped_edits(main_state& state, const reader& r) {
    sets_state& s = state.parts;
    // Parses the kept bytes again and does not touch the disk. After a successful save those bytes
    // are the ones just written, so the edits fall back to that save and not to the first read.
    // With no bytes kept, one fresh set remains.
    took(s, read_sets(s.as_read.value_or("")).sets, r.separator());
    effect e;
    if (r.window(window_id::parts) != window_state::closed) {
        e = shown_set(s);
    }
    append(e, series_lists_refreshed(state, r));
    return e;
}

// The base itself if it is free, else the first free number after it, counting from 2: "Nowy
// zestaw", "Nowy zestaw 2", "Nowy zestaw 3". Names are compared byte for byte.
std::string free_name(const sets_state& s, std::string base) {
    const auto taken = [&](const std::string& n) {
        return std::any_of(s.sets.sets.begin(), s.sets.sets.end(),
                           [&](const part_set& p) { return p.name == n; });
    };
    std::string name = base;
    for (int i = 2; taken(name); ++i) {
        name = base + " " + std::to_string(i);
    }
    return name;
}

} // namespace

namespace {

// Every set as typed, read: none where any does not read, its name and line said.
std::optional<part_sets> checked_sets(main_state& state, effect& e) {
    sets_state& s = state.parts;
    // The work is done on a copy, so a fault in the third set does not leave the first two half
    // converted in the state.
    part_sets out = s.sets;
    for (std::size_t i = 0; i < out.sets.size(); ++i) {
        part_set& one = out.sets[i];
        const std::string where = "Zestaw „" + one.name + "”: ";
        std::string wrong;
        const auto tolerance = tolerance_of(s.tolerances[i]);
        const values_reading values = read_values(s.boxes[i], one.kind);
        const std::string readable = readable_name(one.name);
        // As the file will hold them: "Szuflada " is "Szuflada".
        const bool twice = std::count_if(out.sets.begin(), out.sets.end(), [&](const part_set& p) {
                               return readable_name(p.name) == readable;
                           }) > 1;
        const bool control = std::any_of(one.name.begin(), one.name.end(), control_character);
        if (readable.empty() || one.name.find_first_of("[]") != std::string::npos) {
            wrong = "Zestaw bez nazwy albo z nawiasem kwadratowym w nazwie.";
        } else if (control) {
            // A line break pasted with the name would split the set's header in the file.
            s.sets.sets[i].name = readable;
            wrong = "Zestaw „" + readable +
                    "”: koniec wiersza i inne znaki sterujące w nazwie zamieniono na spacje. "
                    "Sprawdź nazwę i zapisz jeszcze raz.";
        } else if (twice) {
            wrong = where + "ta nazwa jest już zajęta.";
        } else if (!tolerance) {
            wrong = where + "tolerancja musi być od 0,1 do 50 %.";
        } else if (!values.problems.empty()) {
            wrong = where + problems_text(values.problems, "");
        }
        if (!wrong.empty()) {
            // A fault in another set brings that set on screen. For the one already shown the
            // boxes hold what was typed and are left alone, except after a control character, when
            // the name box must get the cleaned name.
            if (i != s.shown || control) {
                s.shown = i;
                append(e, shown_set(s));
            }
            say(e, wrong);
            return std::nullopt;
        }
        // From here the copy holds what the file will: the tidied name and the parsed tolerance
        // and values in place of the typed texts.
        one.name = readable;
        one.tolerance_tenths = *tolerance;
        one.values = values.values;
    }
    return out;
}

// Where a save asked for on the way out goes once it is done.
enum class after_save : std::uint8_t { stay, close_window, end_program };

// Declared ahead because the two call each other: save hands its outcome to saved, and saved may
// start save again with `overwrite`.
effect saved(main_state& state, const reader& r, const part_sets& sets, sysinfo::save_status said,
             after_save after);

// Every set checked, then saved: over the file only as this copy read it, or, with
// `overwrite`, over whatever it holds now.
effect save(main_state& state, const reader& r, bool overwrite, after_save after) {
    effect e;
    const auto sets = checked_sets(state, e);
    if (!sets) {
        return e;
    }
    const std::string folder = r.sets_folder();
    if (folder.empty()) {
        // Goes through the same path as a failed write, so the message comes from save_failure and
        // `after` is not carried out.
        append(e, saved(state, r, *sets, sysinfo::save_status::failed, after));
        return e;
    }
    e.steps.emplace_back(save_file{
        window_id::parts, folder, std::string(sets_file_name), write_sets(*sets),
        state.parts.as_read, overwrite,
        [sets = *sets, after](main_state& st, const reader& rr, sysinfo::save_status said) {
            return saved(st, rr, sets, said, after);
        }});
    return e;
}

// What came of a save: the sets saved become the state's, and a way out that asked for it
// goes on; otherwise the window stays with what went wrong, unless another copy's save is
// asked about first.
effect saved(main_state& state, const reader& r, const part_sets& sets, sysinfo::save_status said,
             after_save after) {
    sets_state& s = state.parts;
    effect e;
    switch (said) {
    case sysinfo::save_status::saved:
        // What was saved is now the state's, read back as the next start reads it.
        s.sets = sets;
        // The bytes the next save expects to find in the file. Left at the old ones, this copy's
        // own save would look like a change made by another.
        s.as_read = write_sets(s.sets);
        s.read_failed = false;
        s.saved_view = view_of(s);
        say(e, "Zapisano.");
        // Parsed values reach the state here, so this is when an edited set's new values can
        // appear in, or drop out of, the lists of other windows.
        append(e, series_lists_refreshed(state, r));
        // The way out is taken on success alone. The failure branch ignores `after`, so the window
        // and the program stay open with the edits in them.
        if (after == after_save::close_window) {
            append(e, close(state, r, window_id::parts));
        } else if (after == after_save::end_program) {
            append(e, end(r));
        }
        return e;
    case sysinfo::save_status::changed_since_read:
        e.steps.emplace_back(ask_user{
            window_id::parts,
            {"Moje części", message_icon::question,
             s.read_failed
                 ? "Pliku zestawów nie udało się odczytać, gdy otwierano okno, a teraz można "
                   "go odczytać.\n\nWczytać zestawy z pliku (zmiany z tego okna przepadną)? "
                   "„Nie” zapisze zestawy z tego okna w ich miejsce."
                 : "Inna kopia programu zapisała zestawy, odkąd je wczytano.\n\nWczytać jej "
                   "zestawy (zmiany z tego okna przepadną)? „Nie” zapisze zestawy z tego okna w "
                   "ich miejsce."},
            [](main_state& st, const reader& rr) { return sets_file_read(st, rr); },
            [after](main_state& st, const reader& rr) { return save(st, rr, true, after); }});
        return e;
    default:
        say(e, save_failure(s, said));
        return e;
    }
}

// The series' values from `low` to `high`, added to the box.
effect series_added(main_state& state, const reader& r) {
    sets_state& s = state.parts;
    take_edits(s, r);
    effect e;
    const part_set& one = s.sets.sets[s.shown];
    const part_result low = read_part(r.text(pw::txt_odm), one.kind);
    const part_result high = read_part(r.text(pw::txt_dom), one.kind);
    if (!low.reading || !high.reading) {
        say(e, "Podaj zakres szeregu, np. od 1k do 100k.");
        // The focus goes to the bound that did not read, to the lower one if neither did.
        e.steps.emplace_back(set(low.reading ? pw::txt_dom : pw::txt_odm, property::focus));
        return e;
    }
    const e_series series =
        series_by_item[chosen_or(r.selected(pw::cmb_szeregm), series_by_item.size(), 2)];
    std::string added;
    int count = 0;
    // Goes through whole decades from the lower bound's to the upper one's, and the test inside
    // trims both ends: E6 from 4,7k to 22k gives 4,7k, 6,8k, 10k, 15k and 22k. Bounds given the
    // wrong way round add no values and the message counts 0.
    for (int decade = low.reading->value.exponent; decade <= high.reading->value.exponent;
         ++decade) {
        for (const std::int16_t m : series_values(series)) {
            const standard_value v{m, decade};
            if (v >= low.reading->value && v <= high.reading->value) {
                added += part_code(v, one.kind) + "\n";
                ++count;
            }
        }
    }
    std::string& box = s.boxes[s.shown];
    // The last line of the box may lack its line break, and the first added value would otherwise
    // run into it.
    if (!box.empty() && box.back() != '\n') {
        box += '\n';
    }
    box += added;
    e.steps.emplace_back(write(pw::txt_wartosci, box));
    say(e, "Dodano " +
               counted(static_cast<std::size_t>(count), "1 wartość", "wartości", "wartości") + " " +
               std::string(series_name(series)) + ".");
    return e;
}

// "3 kondensatory, 1 układ": the parts of other kinds an import passed over.
std::string other_kinds_text(const imported_parts& got) {
    struct words {
        std::string_view one, few, many;
    };
    // Indexed like other_kinds in imported_parts, so the rows must follow the order of the
    // families there. The first form carries its own "1", as `counted` takes it.
    static constexpr std::array<words, part_family_count> names{{
        {"1 rezystor", "rezystory", "rezystorów"},
        {"1 kondensator", "kondensatory", "kondensatorów"},
        {"1 cewka", "cewki", "cewek"},
        {"1 układ", "układy", "układów"},
        {"1 tranzystor", "tranzystory", "tranzystorów"},
        {"1 dioda", "diody", "diod"},
        {"1 złącze", "złącza", "złączy"},
        {"1 inna część", "inne części", "innych części"},
    }};
    std::string out;
    for (std::size_t f = 0; f < names.size(); ++f) {
        if (const int n = got.other_kinds[f]; n > 0) {
            out += (out.empty() ? "" : ", ") +
                   counted(static_cast<std::size_t>(n), names[f].one, names[f].few, names[f].many);
        }
    }
    return out;
}

// Builds one message from the parts that apply, for example "Wczytano 12 wartości z 15 wierszy;
// pominięto: 2 układy; nie odczytano 1 wiersza." and then up to three of the skipped lines as
// samples.
std::string import_summary(const imported_parts& got) {
    std::string said =
        "Wczytano " + counted(got.values.size(), "1 wartość", "wartości", "wartości") + " z " +
        counted(static_cast<std::size_t>(got.lines_read), "1 wiersza", "wierszy", "wierszy");
    if (const std::string others = other_kinds_text(got); !others.empty()) {
        said += "; pominięto: " + others;
    }
    if (got.lines_skipped > 0) {
        said += "; nie odczytano " + counted(static_cast<std::size_t>(got.lines_skipped),
                                             "1 wiersza", "wierszy", "wierszy");
    }
    said += ".";
    for (std::size_t i = 0; i < got.first_skipped.size() && i < shown_skipped_lines; ++i) {
        said += (i == 0 ? " Np. „" : ", „") + got.first_skipped[i] + "”";
    }
    // The line number of the open quote; 0 means there was none.
    if (got.unclosed_quote > 0) {
        said += " Cudzysłów otwarty w wierszu " + std::to_string(got.unclosed_quote) +
                " nie jest zamknięty: reszta pliku jest w jednej komórce.";
    }
    return said;
}

// What the file read gave, added to the set it was read for, with what typed meanwhile kept;
// nothing where that set is no longer the one shown, or no longer of that kind.
effect imported(main_state& state, const reader& r, const file_read& f, const imported_parts& got,
                std::size_t into, element_kind read_as) {
    sets_state& s = state.parts;
    // The user could go on typing while the file was read. Taking the boxes in first means the
    // values are added after that text and do not replace it.
    take_edits(s, r);
    effect e;
    // Tested before the general failure, which would otherwise claim the file could not be read.
    // The shift by 20 turns bytes into megabytes of 1 048 576.
    if (f.outcome == file_outcome::too_large) {
        say(e, "Plik " + f.path + " ma ponad " + std::to_string(import_limit_bytes >> 20) +
                   " MB: to nie lista części, nie wczytano go.");
        return e;
    }
    if (f.outcome != file_outcome::done) {
        say(e, "Nie udało się odczytać pliku " + f.path + ".");
        return e;
    }
    // The position is compared first, so `into` is used as an index just when it equals s.shown,
    // which is valid. The kind is checked because the values were read as that kind and would be
    // wrong in a set of another.
    if (s.shown != into || s.sets.sets[into].kind != read_as) {
        say(e, "Zestaw zmieniono w czasie wczytywania pliku: nic nie dodano.");
        return e;
    }
    part_set& one = s.sets.sets[s.shown];
    std::string& box = s.boxes[s.shown];
    std::string said;
    if (got.kind_taken) {
        // The kind changes before the values are written below, since write_values needs the kind
        // they were read as.
        one.kind = got.kind;
        e.steps.emplace_back(set(pw::cmb_rodzajm, property::selected, item_of(one.kind)));
        said = "Zestaw był pusty: ma rodzaj „" + std::string(kind_word(one.kind)) +
               "”, jak większość wierszy pliku. ";
    }
    if (!box.empty() && box.back() != '\n') {
        box += '\n';
    }
    box += write_values(got.values, one.kind);
    e.steps.emplace_back(write(pw::txt_wartosci, box));
    say(e, said + import_summary(got));
    return e;
}

// The file chosen read and made sense of off the window's thread; Esc or "Importuj…" stops it.
effect import_started(main_state& state, const std::string& path) {
    sets_state& s = state.parts;
    const part_set& one = s.sets.sets[s.shown];
    // Spaces and blank lines count as empty. import_parts is told so, and the set's kind may then
    // be taken from the file.
    const bool empty = s.boxes[s.shown].find_first_not_of(" \t\r\n") == std::string::npos;
    effect e;
    e.steps.emplace_back(read_chosen_file{window_id::parts, pw::lbl_komunikat, path,
                                          "Wczytuję plik " + path + "\u2026 Esc przerywa.",
                                          [into = s.shown, kind = one.kind, empty](
                                              file_read f, std::stop_token stop) -> search_found {
                                              imported_parts got;
                                              got.kind = kind;
                                              if (f.outcome == file_outcome::done && f.bytes) {
                                                  got = import_parts(*f.bytes, kind, empty, stop);
                                                  // imported needs the outcome and the path, not the
                                                  // contents, so the bytes are freed before `f` is
                                                  // carried on.
                                                  f.bytes.reset();
                                              }
                                              // A stopped import returns nothing to run, so no
                                              // late result is added after import_stopped has said
                                              // that none was.
                                              if (stop.stop_requested()) {
                                                  return {};
                                              }
                                              return [f = std::move(f), got = std::move(got), into,
                                                      kind](main_state& st, const reader& r) {
                                                  return imported(st, r, f, got, into, kind);
                                              };
                                          }});
    return e;
}

effect import_stopped() {
    effect e{{stop_search{window_id::parts}}};
    say(e, "Przerwano wczytywanie pliku: nic nie dodano.");
    return e;
}

// Writes the values from the box as typed, so a set can be exported before it has been saved.
effect export_chosen(main_state& state, const std::string& path) {
    sets_state& s = state.parts;
    const part_set& one = s.sets.sets[s.shown];
    const values_reading values = read_values(s.boxes[s.shown], one.kind);
    return {{write_file{window_id::parts, path, write_values(values.values, one.kind),
                        [path](main_state&, const reader&, bool written) {
                            effect e;
                            say(e, written ? "Zestaw zapisano w pliku " + path + "."
                                           : "Nie udało się zapisać pliku " + path + ".");
                            return e;
                        }}}};
}

// Removes the shown set from the three parallel lists and moves to the one before it: 2 becomes 1,
// and 0 stays 0. This can leave no sets at all, so ensure_a_set has to run before anything is
// shown.
effect deleted(main_state& state) {
    sets_state& s = state.parts;
    s.sets.sets.erase(s.sets.sets.begin() + static_cast<std::ptrdiff_t>(s.shown));
    s.boxes.erase(s.boxes.begin() + static_cast<std::ptrdiff_t>(s.shown));
    s.tolerances.erase(s.tolerances.begin() + static_cast<std::ptrdiff_t>(s.shown));
    s.shown = s.shown > 0 ? s.shown - 1 : 0;
    return {};
}

} // namespace

namespace {

// The files: an import, an export and the sets' own save.
effect file_action(parts_do a, main_state& state, const reader& r) {
    sets_state& s = state.parts;
    effect e;
    switch (a) {
    case parts_do::import_file:
        // The same command starts an import and, while one is running, stops it.
        if (r.searching(window_id::parts)) {
            return import_stopped();
        }
        take_edits(s, r);
        e.steps.emplace_back(
            choose_file{window_id::parts,
                        false,
                        "Importuj wartości",
                        {},
                        import_filters,
                        [](main_state& st, const reader&, const std::string& path) {
                            return import_started(st, path);
                        }});
        return e;
    case parts_do::export_file:
        take_edits(s, r);
        e.steps.emplace_back(choose_file{
            window_id::parts, true, "Eksportuj zestaw", s.sets.sets[s.shown].name + ".txt",
            export_filters, [](main_state& st, const reader&, const std::string& path) {
                return export_chosen(st, path);
            }});
        return e;
    case parts_do::save:
        take_edits(s, r);
        return save(state, r, false, after_save::stay);
    default:
        return e;
    }
}

// A set chosen in the list: what was typed for the one shown kept, the chosen one shown.
effect picked(sets_state& s, const reader& r) {
    // Must come before s.shown changes, or the boxes of the old set would be stored in the newly
    // chosen one. If the list has no valid choice, the set shown stays.
    take_edits(s, r);
    s.shown = chosen_or(r.selected(pw::cmb_zestaw), s.sets.sets.size(), s.shown);
    effect e = shown_set(s);
    say(e, {});
    return e;
}

// The status said what was, not what is typed now; a renamed set is offered by its new
// name in every list at once.
effect edited(main_state& state, const reader& r) {
    sets_state& s = state.parts;
    // Remembered before take_edits overwrites it. The lists are rebuilt just when the name
    // differs, not at each change to the values or the tolerance.
    const std::string was = s.sets.sets.empty() ? "" : s.sets.sets[s.shown].name;
    take_edits(s, r);
    effect e;
    say(e, {});
    if (!s.sets.sets.empty() && s.sets.sets[s.shown].name != was) {
        append(e, set_names(s));
        append(e, series_lists_refreshed(state, r));
    }
    return e;
}

// The ways out of the window, of the program and of the desktop's session, asked first
// where the sets hold edits not saved.
effect way_out(parts_do a, main_state& state, const reader& r) {
    switch (a) {
    case parts_do::escape:
        if (r.searching(window_id::parts)) {
            return import_stopped();
        }
        [[fallthrough]];
    case parts_do::close:
        // unsaved_sets takes in what is typed as it compares, so the save that may follow works on
        // the current boxes.
        if (unsaved_sets(state, r)) {
            return asked_to_save(
                window_id::parts,
                [](main_state& st, const reader& rr) {
                    // The closing is left to saved, which does it once the file is written. The
                    // discard below closes at once, after the state is back to what the file held.
                    return save(st, rr, false, after_save::close_window);
                },
                [](main_state& st, const reader& rr) {
                    effect e = dropped_edits(st, rr);
                    append(e, close(st, rr, window_id::parts));
                    return e;
                });
        }
        return close(state, r, window_id::parts);
    case parts_do::session_end:
        if (unsaved_sets(state, r)) {
            return asked_to_save(
                end_question_over(r),
                [](main_state& st, const reader& rr) {
                    // Unlike the window's own close, a session's end saves and does nothing
                    // further: closing the window or ending the program is not started from here.
                    return save(st, rr, false, after_save::stay);
                },
                [](main_state& st, const reader& rr) { return dropped_edits(st, rr); });
        }
        return {};
    default:
        return {};
    }
}

} // namespace

effect parts_action(action does, main_state& state, const reader& r, const source&) {
    const auto a = own<parts_do>(does);
    sets_state& s = state.parts;
    const std::string_view separator = r.separator();
    // The actions below index the shown set without checking, so there has to be one. Opening sees
    // to this itself, and load just fills lists that need no set.
    if (a != parts_do::open && a != parts_do::load) {
        ensure_a_set(s, separator);
    }
    effect e;
    switch (a) {
    case parts_do::open:
        return open_parts(state, r);
    case parts_do::load:
        return load_parts();
    case parts_do::pick:
        return picked(s, r);
    case parts_do::edited:
        return edited(state, r);
    case parts_do::add:
        // Before the new set takes over the boxes, as added_set requires; the copy below depends
        // on it too, to duplicate what is typed now and not what was last taken in.
        take_edits(s, r);
        return added_set(state, {free_name(s, "Nowy zestaw"), element_kind::resistors, 50, {}, {}},
                         tolerance_text(50, separator), {});
    case parts_do::copy: {
        take_edits(s, r);
        part_set copy = s.sets.sets[s.shown];
        copy.name = free_name(s, copy.name + " (kopia)");
        copy.unread.clear(); // what did not read stays with the set it came from
        return added_set(state, std::move(copy), s.tolerances[s.shown], s.boxes[s.shown]);
    }
    case parts_do::remove:
        take_edits(s, r);
        e.steps.emplace_back(ask_user{
            window_id::parts,
            {"Moje części", message_icon::question,
             "Usunąć zestaw „" + s.sets.sets[s.shown].name + "”? Z pliku zniknie po zapisaniu."},
            [](main_state& st, const reader& rr) {
                // Deleting the last set leaves the list empty, so a fresh one is made before the
                // boxes are written. The file keeps the deleted set until the next save.
                deleted(st);
                ensure_a_set(st.parts, rr.separator());
                effect shown = shown_set(st.parts);
                say(shown, "Usunięto; zapisz, by usunąć też z pliku.");
                return shown;
            },
            {}});
        return e;
    case parts_do::add_series:
        return series_added(state, r);
    case parts_do::escape:
    case parts_do::close:
    case parts_do::session_end:
        return way_out(a, state, r);
    default:
        return file_action(a, state, r);
    }
}

// The fixed series first, then the user's sets of this kind that have values. own_item counts
// positions by the same test, so the two conditions must change together. Values come from the
// last read or save, so figures just typed do not count yet.
std::vector<std::string> series_items(const main_state& state,
                                      std::span<const std::string_view> series, element_kind k) {
    std::vector<std::string> out(series.begin(), series.end());
    for (const part_set& one : state.parts.sets.sets) {
        if (one.kind == k && !one.values.empty()) {
            out.push_back("moje: " + shown_name(one.name));
        }
    }
    return out;
}

chosen_set own_item(const main_state& state, element_kind k, list_index item, std::size_t series,
                    int last_decade) {
    auto at = static_cast<list_index>(series);
    for (const part_set& one : state.parts.sets.sets) {
        // The position advances just for sets that pass the first two tests, as in series_items.
        // With 6 fixed series and the sets resistors, capacitors, resistors, item 7 among
        // resistors is the third: the first is 6, the capacitors are passed over, the next is 7.
        if (one.kind != k || one.values.empty() || at++ != item) {
            continue;
        }
        // What the search cannot take is left out; where nothing is left, the search finds
        // nothing and says so.
        auto own = std::make_shared<own_parts>();
        own->tolerance_tenths = one.tolerance_tenths;
        std::copy_if(one.values.begin(), one.values.end(), std::back_inserter(own->values),
                     [&](standard_value v) { return within_decades(v, last_decade); });
        return {std::move(own), one.name};
    }
    // Reached for one of the fixed series, or for an item past the end of the list: no own set is
    // chosen.
    return {};
}

e_series series_like(int tolerance_tenths) {
    // From the finest series to the coarsest, so the first match is the finest one whose own
    // tolerance is at least the given figure. Anything looser than E6 falls through to E3. The
    // call below is qualified because the parameter hides the function's name.
    for (const e_series s : {e_series::e192, e_series::e96, e_series::e48, e_series::e24,
                             e_series::e12, e_series::e6}) {
        if (tolerance_tenths <= kwarvex::tolerance_tenths(s)) {
            return s;
        }
    }
    return e_series::e3;
}

effect series_lists_refreshed(main_state& state, const reader& r) {
    effect e;
    for (const window_module& m : every_window()) {
        // A window without lists of sets leaves this unset.
        if (m.sets_changed) {
            append(e, m.sets_changed(state, r));
        }
    }
    return e;
}

void refill_series(effect& e, control_id list, const std::vector<std::string>& items,
                   list_index was, list_index otherwise) {
    // The choice is kept by position, not by name. After the list shrinks to 8 items, 7 is still
    // valid and 8 gives way to `otherwise`. The sign is tested first, since a negative number cast
    // to size_t would be huge.
    const list_index chosen =
        was >= 0 && static_cast<std::size_t>(was) < items.size() ? was : otherwise;
    fill_list(e, list, items, chosen);
}

effect end_asked(main_state& state, const reader& r) {
    if (unsaved_sets(state, r)) {
        return asked_to_save(
            end_question_over(r),
            [](main_state& st, const reader& rr) {
                return save(st, rr, false, after_save::end_program);
            },
            [](main_state&, const reader& rr) { return end(rr); });
    }
    return end(r);
}

// What a save that did not happen says: its own cause, and that nothing typed is lost.
std::string save_failure(const sets_state& s, sysinfo::save_status why) {
    switch (why) {
    case sysinfo::save_status::busy:
        return "Inna kopia programu właśnie zapisuje zestawy: nie zapisano. Zmiany zostają w "
               "oknie; zapisz je za chwilę.";
    case sysinfo::save_status::read_only:
        return "Plik " + s.where + " jest tylko do odczytu: nie zapisano. Zmiany zostają w oknie.";
    case sysinfo::save_status::folder_failed:
        return "Nie udało się utworzyć folderu na plik " + s.where +
               " (w jego miejscu jest plik albo brak uprawnień?). Zmiany zostają w oknie.";
    case sysinfo::save_status::backup_failed:
        return "Nie udało się zachować poprzedniej wersji jako " + s.where +
               ".bak: nie zapisano. Zmiany zostają w oknie.";
    // Takes the plain failure too, including a save without a folder, which an empty s.where tells
    // apart.
    default:
        return s.where.empty() ? std::string("System nie podaje folderu na plik zestawów: nie "
                                             "zapisano. Zmiany zostają w oknie.")
                               : "Nie udało się zapisać pliku " + s.where +
                                     " (folder tylko do odczytu albo pełny dysk?). Zmiany "
                                     "zostają w oknie.";
    }
}

} // namespace kwarvex::ui::detail

namespace kwarvex::ui {

bool unsaved_sets(main_state& state, const reader& r) {
    sets_state& s = state.parts;
    // Before the first read there is no saved view to compare with, and whatever the state holds
    // would look like an edit.
    if (!s.read) {
        return false;
    }
    // A side effect callers rely on: the question also brings the state up to date with the boxes.
    // Comparing texts means that a change typed and then undone is no edit.
    detail::take_edits(s, r);
    return detail::view_of(s) != s.saved_view;
}

} // namespace kwarvex::ui
