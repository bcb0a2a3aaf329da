// The session with stand-in windows: which windows exist, where they go, what their close
// box and Esc do, and what reaches the system's services.
#include "core/legs.hpp"
#include "tests/sysinfo/fake_files.hpp"
#include "ui/contract.hpp"
#include "ui/controls.hpp"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace kwarvex::ui {
namespace {

struct fake_port final : window_port {
    window_id id;
    screen_rect at;
    screen_rect work{0, 0, 1366, 728};
    int ppi = 96;
    bool shown = false;
    bool closed = false;
    int moves = 0;
    std::map<std::uint16_t, std::string> typed; // what the user typed, by slot
    std::map<std::uint16_t, list_index> chosen; // each list's item, by slot
    std::map<std::uint16_t, std::vector<std::string>> items;
    bool clipboard_works = true;
    std::string copied;
    std::map<std::pair<std::uint16_t, property>, std::string> seen;
    int* alive;

    fake_port(window_id w, screen_rect r, int* count) : id(w), at(r), alive(count) { ++*alive; }
    ~fake_port() override { --*alive; }

    std::string text(const control& c) const override {
        const auto found = typed.find(id_of(form_of(id), c).slot);
        return found == typed.end() ? std::string() : found->second;
    }
    list_index selected(const control& c) const override {
        const auto found = chosen.find(id_of(form_of(id), c).slot);
        return found == chosen.end() ? 0 : found->second;
    }
    // A box shows what the program writes in it, as a real one does.
    void set_text(const control& c, std::string_view t) override {
        note(c, property::text, t);
        if (c.kind == control_kind::text_box || c.kind == control_kind::text_area) {
            typed[id_of(form_of(id), c).slot] = std::string(t);
        }
    }
    void set_tooltip(const control& c, std::string_view t) override {
        note(c, property::tooltip, t);
    }
    void set_accessible_name(const control&, std::string_view) override {}
    void set_picture(const control&, int) override {}
    void set_visible(const control& c, bool v) override {
        note(c, property::visible, v ? "1" : "0");
    }
    void set_bold(const control&, bool) override {}
    void set_checked(const control& c) override { note(c, property::checked, "1"); }
    void set_focus(const control&) override {}
    void set_items(const control& c, std::span<const std::string_view> i) override {
        items[id_of(form_of(id), c).slot].assign(i.begin(), i.end());
    }
    void select(const control& c, list_index i) override { chosen[id_of(form_of(id), c).slot] = i; }
    void set_shape(const control&, std::string_view) override {}
    void set_bands(const control&, std::span<const std::vector<std::uint32_t>>) override {}
    void set_client_size(int, int) override {}
    screen_rect frame() const override { return at; }
    screen_rect work_area() const override { return work; }
    int pixels_per_inch() const override { return ppi; }
    void move_to(screen_point p) override {
        at.left = p.x;
        at.top = p.y;
        ++moves;
    }
    void show_window() override { shown = true; }
    void close_window() override {
        shown = false;
        closed = true;
    }
    bool put_on_clipboard(std::string_view text) override {
        copied = std::string(text);
        return clipboard_works;
    }
    std::optional<action> pop_up_menu(const control&, std::span<const menu_entry>) override {
        return std::nullopt;
    }
    void start_timer(const timer&) override {}
    void set_busy(bool b) override { busy = b; }
    bool busy = false;

    void note(const control& c, property p, std::string_view t) {
        seen[{id_of(form_of(id), c).slot, p}] = std::string(t);
    }
    std::string shows(control_id c, property p = property::text) const {
        const auto found = seen.find({c.slot, p});
        return found == seen.end() ? std::string() : found->second;
    }
};

// Searches that run when the test says, each with its own stop flag: a new one asks the one
// before to stop, as the real worker does.
struct search_jobs {
    struct pending {
        job run;
        std::stop_source stop;
    };
    std::vector<pending> jobs;
    // The latest job, or one before it, run to its end now; false when there is none.
    void run(std::size_t back = 0) {
        pending& p = jobs.at(jobs.size() - 1 - back);
        p.run(p.stop.get_token());
    }
};

struct fake_worker final : worker {
    search_jobs* jobs;
    explicit fake_worker(search_jobs* j) : jobs(j) {}
    void run(job j) override {
        stop();
        jobs->jobs.push_back({std::move(j), {}});
    }
    void stop() override {
        if (!jobs->jobs.empty()) {
            jobs->jobs.back().stop.request_stop();
        }
    }
};

struct program final : front_end {
    int alive = 0;
    search_jobs searches;
    int wakes = 0;
    std::vector<int> wake_afters;
    std::chrono::milliseconds clock{1000};
    int made = 0;
    std::vector<std::pair<window_id, std::string>> messages;
    std::vector<std::string> links;
    bool link_opens = true;
    static constexpr std::string_view folder = "/home/ala/.config/kwarvex";
    // The user's disk, shared by every copy of the program a test starts.
    std::shared_ptr<sysinfo::test::fake_files> disk = std::make_shared<sysinfo::test::fake_files>();
    std::vector<std::string> questions;
    bool answer = true;
    // What "Zapisać zmiany w zestawach?" is answered.
    ui::save_answer save_answer_given = ui::save_answer::cancel;
    std::optional<std::string> chosen_path;
    std::vector<std::string> text_questions;
    std::optional<std::string>
        typed_answer; // what a question of a line is answered; none: cancelled
    std::vector<file_question> asked_files;
    fake_port main{window_id::main, {100, 50, 400, 300}, &alive};
    session s{*this, services{
                         .now = [] { return local_time{2001, 1, 29, 9, 5, 30}; },
                         .show_message =
                             [this](const window_port& over, const message& m) {
                                 messages.emplace_back(static_cast<const fake_port&>(over).id,
                                                       m.text);
                             },
                         .open_url =
                             [this](const std::string& url) {
                                 links.push_back(url);
                                 return link_opens;
                             },
                         .launch_system_info = [] { return false; },
                         .decimal_separator = [] { return std::string(","); },
                         .high_contrast = {},
                         .annotate_name = {},
                         .make_worker = [this]() -> std::unique_ptr<worker> {
                             return std::make_unique<fake_worker>(&searches);
                         },
                         .uptime = [this] { return clock; },
                         .ask =
                             [this](const window_port&, const message& m) {
                                 questions.push_back(m.text);
                                 return answer;
                             },
                         .ask_to_save =
                             [this](const window_port&, const message& m) {
                                 questions.push_back(m.text);
                                 return save_answer_given;
                             },
                         .ask_text =
                             [this](const window_port&, const message& m, const std::string&) {
                                 text_questions.push_back(m.text);
                                 return typed_answer;
                             },
                         .choose_file =
                             [this](const window_port&, const file_question& q) {
                                 asked_files.push_back(q);
                                 return chosen_path;
                             },
                         .documents_folder = [] { return std::string("/home/technik/Dokumenty"); },
                         .sets_folder = [] { return std::string(folder); },
                         .files = [this]() -> std::unique_ptr<sysinfo::file_calls> {
                             return std::make_unique<sysinfo::test::files_of>(*disk);
                         },
                     }};

    std::unique_ptr<window_port> create_window(window_id w) override {
        ++made;
        return std::make_unique<fake_port>(w, screen_rect{0, 0, 360, 180}, &alive);
    }
    std::string resource_string(int) const override { return "Kwarvex"; }
    void wake() override { ++wakes; }
    void wake_after(int ms) override { wake_afters.push_back(ms); }

    fake_port* owned(window_id w) const { return static_cast<fake_port*>(s.window_of(w)); }
};

TEST(session, makes_keeps_and_drops_the_owned_windows) {
    program p;
    p.s.start(p.main);
    // The About window is made hidden with the main one, loaded, and the divider shown.
    ASSERT_TRUE(p.owned(window_id::about));
    EXPECT_EQ(p.made, 1);
    EXPECT_FALSE(p.owned(window_id::about)->shown);
    EXPECT_EQ(p.owned(window_id::about)->shows(ids::about::lbl_program), "Kwarvex");
    EXPECT_EQ(p.main.shows(ids::main::opt_dz, property::checked), "1");
    EXPECT_EQ(p.main.shows(ids::main::pic_dz, property::visible), "1");

    // Shown beside the main window; asked again, only raised where the user left it.
    p.s.perform(window_id::main, act(about_do::open));
    fake_port* about = p.owned(window_id::about);
    EXPECT_TRUE(about->shown);
    EXPECT_EQ(about->frame(), (screen_rect{508, 50, 360, 180}));
    about->move_to({700, 400});
    p.s.perform(window_id::main, act(about_do::open));
    EXPECT_EQ(about->frame(), (screen_rect{700, 400, 360, 180}));
    EXPECT_EQ(p.made, 1);

    // Closed by its button: forgotten at once, destroyed once the next event comes, as its
    // own handler may still be running now.
    p.s.perform(window_id::about, action::close);
    EXPECT_TRUE(about->closed);
    EXPECT_EQ(p.owned(window_id::about), nullptr);
    EXPECT_EQ(p.alive, 2);
    p.s.perform(window_id::main, act(main_do::tick));
    EXPECT_EQ(p.alive, 1);

    // Asked again: a new one, loaded and placed anew.
    p.s.perform(window_id::main, act(about_do::open));
    ASSERT_TRUE(p.owned(window_id::about));
    EXPECT_EQ(p.made, 2);
    EXPECT_EQ(p.owned(window_id::about)->frame().left, 508);
}

TEST(session, close_box_and_escape_do_what_the_table_says) {
    program p;
    p.s.start(p.main);
    p.s.escape(window_id::main); // nothing
    EXPECT_FALSE(p.main.closed);
    p.s.perform(window_id::main, act(about_do::open));
    p.s.escape(window_id::about);
    EXPECT_EQ(p.owned(window_id::about), nullptr);
    p.s.perform(window_id::main, act(about_do::open));
    p.s.close_box(window_id::about);
    EXPECT_EQ(p.owned(window_id::about), nullptr);

    // The main window's close box ends the program: an About window, even hidden, goes too.
    program q;
    q.s.start(q.main);
    fake_port* about = q.owned(window_id::about);
    q.s.close_box(window_id::main);
    EXPECT_TRUE(about->closed);
    EXPECT_TRUE(q.main.closed);
    EXPECT_EQ(q.s.window_of(window_id::main), nullptr);
}

struct placing {
    std::string_view name;
    int ppi;
    screen_rect main;
    screen_point expected; // where the About window goes
};

class session_placing : public testing::TestWithParam<placing> {};

TEST_P(session_placing, an_owned_window_beside_the_main_one_at_the_screens_scale) {
    const placing& c = GetParam();
    program p;
    p.main.at = c.main;
    p.main.ppi = c.ppi;
    p.s.start(p.main);
    p.owned(window_id::about)->ppi = c.ppi;
    p.s.perform(window_id::main, act(about_do::open));
    const screen_rect at = p.owned(window_id::about)->frame();
    EXPECT_EQ((screen_point{at.left, at.top}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    session, session_placing,
    testing::Values(
        placing{"right", 96, {100, 50, 400, 300}, {508, 50}},
        placing{"right_at_200_percent", 192, {100, 50, 400, 300}, {516, 50}},
        placing{"left_where_the_right_has_no_room", 96, {900, 50, 400, 300}, {532, 50}},
        placing{"at_the_edge_away_where_neither_side_has_room", 96, {300, 50, 800, 300}, {0, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(session, a_service_that_fails_is_told_over_the_window_that_asked) {
    program p;
    p.s.start(p.main);
    p.s.perform(window_id::main, act(about_do::open));
    p.link_opens = false;
    p.s.perform(window_id::about, act(about_do::write_mail));
    p.s.perform(window_id::about, act(about_do::system_info));
    ASSERT_EQ(p.links.size(), 1U);
    EXPECT_EQ(p.links[0], mail_url());
    EXPECT_EQ(p.messages, (std::vector<std::pair<window_id, std::string>>{
                              {window_id::about, mail_failed().text},
                              {window_id::about, system_info_unavailable().text}}));
}

// Another program holds the clipboard: the user is told, and nothing says it was copied.
TEST(session, a_refused_copy_is_told_and_not_reported_as_done) {
    program p;
    p.s.start(p.main);
    p.main.typed = {{ids::main::txt_uin.slot, "12"},
                    {ids::main::txt_uout.slot, "5"},
                    {ids::main::txt_R1.slot, "1000"}};
    p.s.perform(window_id::main, act(main_do::compute_divider));
    p.s.perform(window_id::main, act(main_do::divider_table));
    fake_port* table = p.owned(window_id::table);
    ASSERT_TRUE(table);
    table->typed[ids::table::cmd_wartosc[0].slot] = "680 Ω";
    table->clipboard_works = false;
    p.s.perform(act(table_do::copy_value), ids::table::cmd_wartosc[0]);
    EXPECT_EQ(table->copied, "680 Ω");
    EXPECT_EQ(table->shows(ids::table::lbl_skopiowano), "");
    EXPECT_EQ(p.messages, (std::vector<std::pair<window_id, std::string>>{
                              {window_id::table, copy_failed().text}}));
    table->clipboard_works = true;
    p.s.perform(act(table_do::copy_value), ids::table::cmd_wartosc[0]);
    EXPECT_EQ(table->shows(ids::table::lbl_skopiowano), copied("680 Ω"));
}

// The designer opened and given a divider to design for: 12 V to 3,3 V, R1 near 10 kΩ.
fake_port& designer_with_a_divider(program& p) {
    p.s.start(p.main);
    p.s.perform(window_id::main, act(designer_do::open));
    fake_port& d = *p.owned(window_id::designer);
    namespace dw = ids::designer;
    d.typed = {{dw::txt_uin.slot, "12"}, {dw::txt_uout.slot, "3,3"}, {dw::txt_skala.slot, "10k"}};
    return d;
}

// A search runs off the window's thread: the window answers meanwhile, and its rows come
// when the worker hands them over and the front-end, woken, delivers them.
TEST(session, a_search_runs_off_the_windows_thread_and_its_rows_come_when_delivered) {
    namespace dw = ids::designer;
    program p;
    fake_port& d = designer_with_a_divider(p);
    p.s.perform(window_id::designer, act(designer_do::compute));
    EXPECT_TRUE(p.s.searching(window_id::designer));
    EXPECT_EQ(d.shows(dw::cmd_dzielnik[0]), "");
    EXPECT_EQ(p.wake_afters, std::vector<int>{slow_ms});
    ASSERT_EQ(p.searches.jobs.size(), 1U);
    p.searches.run();
    EXPECT_EQ(p.wakes, 1);
    EXPECT_EQ(d.shows(dw::cmd_dzielnik[0]), ""); // not before the front-end delivers
    p.s.deliver();
    EXPECT_FALSE(p.s.searching(window_id::designer));
    EXPECT_NE(d.shows(dw::cmd_dzielnik[0]), "");
    EXPECT_TRUE(d.shows(dw::lbl_wyniki).starts_with("10 najlepszych"));
    EXPECT_FALSE(d.busy);
}

// A new "Oblicz" supersedes the running search: it is asked to stop, and what it finds if
// it ends anyway is never shown. Closing the window stops its search the same way.
TEST(session, a_new_search_or_closing_the_window_supersedes_the_running_one) {
    namespace dw = ids::designer;
    program p;
    fake_port& d = designer_with_a_divider(p);
    p.s.perform(window_id::designer, act(designer_do::compute));
    d.typed[dw::txt_uout.slot] = "5";
    p.s.perform(window_id::designer, act(designer_do::compute));
    ASSERT_EQ(p.searches.jobs.size(), 2U);
    EXPECT_TRUE(p.searches.jobs[0].stop.stop_requested());
    EXPECT_FALSE(p.searches.jobs[1].stop.stop_requested());
    p.searches.run();
    p.s.deliver();
    const std::string second = d.shows(dw::lbl_wyniki);
    EXPECT_NE(second.find("Uout 5 V"), std::string::npos) << second;
    // The first, had it not heard the flag, ends late with the other divider's rows.
    p.searches.jobs[0].stop = {};
    p.searches.run(1);
    p.s.deliver();
    EXPECT_EQ(d.shows(dw::lbl_wyniki), second);

    p.s.perform(window_id::designer, act(designer_do::compute));
    p.s.close_box(window_id::designer);
    EXPECT_TRUE(p.searches.jobs.back().stop.stop_requested());
    EXPECT_FALSE(p.s.searching(window_id::designer));
    p.searches.jobs.back().stop = {};
    p.searches.run();
    p.s.deliver(); // into no window
    EXPECT_EQ(p.owned(window_id::designer), nullptr);
}

// Picking a series or the most parts makes the search's table at once on the window's
// worker, so that the search asked for next finds it made; never over a running search.
TEST(session, picking_the_series_makes_its_table_ahead_and_leaves_a_search_alone) {
    namespace dw = ids::designer;
    program p;
    fake_port& d = designer_with_a_divider(p);
    d.chosen = {{dw::cmb_szereg.slot, 5}, {dw::cmb_czesci.slot, 2}}; // E192, four parts
    kwarvex::detail::drop_leg_tables();
    p.s.perform(window_id::designer, act(designer_do::parts));
    EXPECT_FALSE(p.s.searching(window_id::designer));
    EXPECT_TRUE(p.wake_afters.empty());
    ASSERT_EQ(p.searches.jobs.size(), 1U);
    p.searches.run();
    EXPECT_GT(kwarvex::detail::kept_leg_bytes(), std::size_t{10} << 20); // E192's legs and pairs

    p.s.perform(window_id::designer, act(designer_do::compute));
    p.s.perform(window_id::designer, act(designer_do::parts));
    ASSERT_EQ(p.searches.jobs.size(), 2U);
    EXPECT_FALSE(p.searches.jobs.back().stop.stop_requested());
    p.searches.run();
    p.s.deliver();
    EXPECT_TRUE(d.shows(dw::lbl_wyniki).starts_with("10 najlepszych z E192, do 4 części"))
        << d.shows(dw::lbl_wyniki);

    // The finder's table hangs on its range too: made once the boxes read.
    namespace fw = ids::finder;
    p.s.perform(window_id::main, act(finder_do::open));
    fake_port& f = *p.owned(window_id::finder);
    f.chosen = {{fw::cmb_szereg.slot, 6}, {fw::cmb_czesci.slot, 3}};
    f.typed[fw::txt_wartosc.slot] = ""; // the common case it opens on, cleared
    p.searches.jobs.clear();
    p.s.perform(window_id::finder, act(finder_do::parts));
    EXPECT_TRUE(p.searches.jobs.empty());
    f.typed[fw::txt_wartosc.slot] = "37,4k";
    p.s.perform(window_id::finder, act(finder_do::parts));
    ASSERT_EQ(p.searches.jobs.size(), 1U);
    EXPECT_FALSE(p.s.searching(window_id::finder));
}

// Past its time a search says so in the heading, and the pointer shows the window busy
// until its rows come; a quick one never does.
TEST(session, a_long_search_says_so_and_shows_the_window_busy) {
    namespace dw = ids::designer;
    program p;
    fake_port& d = designer_with_a_divider(p);
    p.s.perform(window_id::designer, act(designer_do::compute));
    p.clock += std::chrono::milliseconds(100);
    p.s.deliver(); // woken early: looked at again when its time is up
    EXPECT_FALSE(d.busy);
    EXPECT_EQ(p.wake_afters.back(), slow_ms - 100);
    p.clock += std::chrono::milliseconds(60);
    p.s.deliver();
    EXPECT_TRUE(d.busy);
    EXPECT_EQ(d.shows(dw::lbl_wyniki), searching_heading);
    p.searches.run();
    p.s.deliver();
    EXPECT_FALSE(d.busy);
    EXPECT_TRUE(d.shows(dw::lbl_wyniki).starts_with("10 najlepszych"));
}

// A set whose values no search can take is offered, and the window says why it finds none.
namespace pw = ids::parts;

const std::string sets_path = sysinfo::path_in(std::string(program::folder), "moje-czesci.txt");

fake_port& parts_window(program& p) {
    p.s.start(p.main);
    p.s.perform(window_id::main, act(parts_do::open));
    return *p.owned(window_id::parts);
}

// A regulator kept from the designer goes into the sets' file as this copy read it: every
// line of the file stays, the sets window's unsaved edits stay in that window, another
// copy's save is never written over, and a file that could not be read is never written.
TEST(parts, a_regulator_kept_from_the_designer_loses_no_line_of_the_file) {
    namespace dw = ids::designer;
    program p;
    p.disk->files[sets_path] = "# Kwarvex: moje części\n\n[Szuflada]\nrodzaj: rezystory\n"
                               "tolerancja: 1 %\n4k7\nto nie wartość\n";
    fake_port& w = parts_window(p);
    w.typed[pw::txt_wartosci.slot] = "4k7\n10k"; // typed, not saved
    p.s.perform(window_id::main, act(designer_do::open));
    fake_port& d = *p.owned(window_id::designer);
    d.chosen[dw::cmb_uklad.slot] = 1;
    p.s.perform(window_id::designer, act(designer_do::form));
    d.chosen[dw::cmb_rodzaj.slot] = 1;
    p.s.perform(window_id::designer, act(designer_do::feedback_kind));
    // Cancelled: nothing is written.
    p.s.perform(window_id::designer, act(designer_do::save_regulator));
    EXPECT_EQ(p.text_questions, std::vector<std::string>{"Nazwa stabilizatora:"});
    EXPECT_EQ(p.disk->files.at(sets_path).find("stabilizator"), std::string::npos);
    p.typed_answer = "Mój 317";
    p.s.perform(window_id::designer, act(designer_do::save_regulator));
    const std::string saved = p.disk->files.at(sets_path);
    EXPECT_NE(saved.find("to nie wartość\n"), std::string::npos);
    EXPECT_EQ(saved.find("10k"), std::string::npos);
    EXPECT_NE(saved.find("[Mój 317]\nrodzaj: stabilizator\nvref: 1,25\nrozrzut: 1,2–1,3\n"
                         "prąd: 50\nprąd maks.: 100\nobciążenie: 5m\nna: R1\n"),
              std::string::npos)
        << saved;
    EXPECT_EQ(d.items[dw::cmb_rodzaj.slot].back(), "moje: Mój 317");
    // The sets window still holds its edit unsaved: closing it asks.
    p.s.close_box(window_id::parts);
    EXPECT_EQ(p.questions, std::vector<std::string>{std::string(unsaved_sets_question)});
    ASSERT_NE(p.owned(window_id::parts), nullptr);
    // Saved there, the edit joins the file beside the regulator.
    p.s.perform(window_id::parts, act(parts_do::save));
    const std::string both = p.disk->files.at(sets_path);
    EXPECT_NE(both.find("10k\n"), std::string::npos) << both;
    EXPECT_NE(both.find("[Mój 317]\nrodzaj: stabilizator\n"), std::string::npos) << both;
    EXPECT_NE(both.find("to nie wartość\n"), std::string::npos) << both;
    // The same name again: asked before its figures are replaced.
    p.answer = false;
    p.s.perform(window_id::designer, act(designer_do::save_regulator));
    EXPECT_EQ(p.questions.back(), "Stabilizator „Mój 317” już jest. Zastąpić jego wartości?");
    EXPECT_EQ(p.disk->files.at(sets_path), both);
    // Another copy saved meanwhile: its file stays as it wrote it.
    const std::string ours = p.disk->files.at(sets_path);
    p.disk->files[sets_path] = ours + "# inna kopia\n";
    p.typed_answer = "Drugi";
    p.s.perform(window_id::designer, act(designer_do::save_regulator));
    EXPECT_EQ(p.disk->files.at(sets_path), ours + "# inna kopia\n");
    EXPECT_TRUE(d.shows(dw::lbl_skopiowano).starts_with("Inna kopia programu zapisała"));
    // A name the file could not keep.
    p.typed_answer = " [x] ";
    p.s.perform(window_id::designer, act(designer_do::save_regulator));
    EXPECT_TRUE(d.shows(dw::lbl_skopiowano).starts_with("Nie zapisano: nazwa"));
}

// A set typed by a new user is saved, read by the next start of the program, shown again and
// offered where a series is chosen, and a search over it says so.
TEST(parts, a_set_typed_survives_a_restart_and_is_searched_like_a_series) {
    program first;
    fake_port& w = parts_window(first);
    EXPECT_EQ(w.shows(pw::txt_nazwa), "Zestaw 1");
    w.typed = {
        {pw::txt_nazwa.slot, "Szuflada"},
        {pw::txt_tolerancja.slot, "1"},
        {pw::txt_wartosci.slot, "100\n220 470\n1k; 2k2\n3k3\n4k7\n6k8\n10k\n22k\n47k\n100k\n"}};
    first.s.perform(window_id::parts, act(parts_do::save));
    EXPECT_EQ(w.shows(pw::lbl_komunikat), "Zapisano.");
    EXPECT_EQ(
        first.disk->files.at(sets_path),
        "# Kwarvex: moje części\n\n[Szuflada]\nrodzaj: rezystory\ntolerancja: 1 %\n100R\n220R\n"
        "470R\n1k\n2k2\n3k3\n4k7\n6k8\n10k\n22k\n47k\n100k\n");

    program second;
    second.disk = first.disk;
    fake_port& d = designer_with_a_divider(second);
    EXPECT_EQ(d.items[ids::designer::cmb_szereg.slot].back(), "moje: Szuflada");
    d.chosen[ids::designer::cmb_szereg.slot] = 6;
    second.s.perform(window_id::designer, act(designer_do::compute));
    second.searches.run();
    second.s.deliver();
    EXPECT_TRUE(
        d.shows(ids::designer::lbl_wyniki).starts_with("10 najlepszych z zestawu „Szuflada”"))
        << d.shows(ids::designer::lbl_wyniki);
    second.s.perform(window_id::main, act(parts_do::open));
    EXPECT_EQ(second.owned(window_id::parts)->shows(pw::txt_wartosci),
              "100R\n220R\n470R\n1k\n2k2\n3k3\n4k7\n6k8\n10k\n22k\n47k\n100k\n");
}

// A hand-broken file: what reads is loaded, the bad line is named, and a save keeps it.
TEST(parts, a_damaged_line_is_named_and_kept_by_a_save) {
    program p;
    p.disk->files[sets_path] = "[Szuflada]\nrodzaj: rezystory\n4k7\n10 zł\n10k\n";
    fake_port& w = parts_window(p);
    EXPECT_EQ(w.shows(pw::txt_wartosci), "4k7\n10k\n");
    EXPECT_EQ(w.shows(pw::lbl_komunikat),
              "Pominięte w pliku (zostaną w nim): wiersz 4 („10 zł”): nie rozumiem wartości");
    w.typed = {{pw::txt_nazwa.slot, "Szuflada"},
               {pw::txt_tolerancja.slot, "5"},
               {pw::txt_wartosci.slot, "4k7\n10k\n22k\n"}};
    p.s.perform(window_id::parts, act(parts_do::save));
    const std::string& saved = p.disk->files.at(sets_path);
    EXPECT_NE(saved.find("22k\n10 zł\n"), std::string::npos) << saved;
    EXPECT_EQ(p.disk->files.at(sets_path + ".bak"),
              "[Szuflada]\nrodzaj: rezystory\n4k7\n10 zł\n10k\n");
}

// Typing that does not read, a save that fails, another copy's save: each is told, and
// nothing typed is lost or overwritten unasked.
TEST(parts, a_save_refused_or_failed_or_overtaken_is_told_and_loses_nothing) {
    program p;
    fake_port& w = parts_window(p);
    w.typed = {{pw::txt_nazwa.slot, "Szuflada"},
               {pw::txt_tolerancja.slot, "5"},
               {pw::txt_wartosci.slot, "4k7\n4,7 kV\n"}};
    p.s.perform(window_id::parts, act(parts_do::save));
    EXPECT_EQ(w.shows(pw::lbl_komunikat),
              "Zestaw „Szuflada”: wiersz 2 („4,7 kV”): nie rozumiem wartości");
    EXPECT_FALSE(p.disk->files.contains(sets_path));

    w.typed[pw::txt_wartosci.slot] = "4k7\n10k\n";
    p.disk->fail_at = p.disk->steps + 3; // the new file's write: a full disk
    p.s.perform(window_id::parts, act(parts_do::save));
    EXPECT_TRUE(w.shows(pw::lbl_komunikat).starts_with("Nie udało się zapisać pliku"));
    EXPECT_FALSE(p.disk->files.contains(sets_path));
    p.disk->fail_at = -1;
    p.disk->locked_elsewhere = true; // another copy is saving and does not let go
    p.s.perform(window_id::parts, act(parts_do::save));
    EXPECT_TRUE(w.shows(pw::lbl_komunikat).starts_with("Inna kopia programu właśnie zapisuje"));
    EXPECT_FALSE(p.disk->files.contains(sets_path));
    p.disk->locked_elsewhere = false;
    p.s.perform(window_id::parts, act(parts_do::add));
    w.chosen[pw::cmb_zestaw.slot] = 0;
    p.s.perform(window_id::parts, act(parts_do::pick)); // back to the first: as typed
    EXPECT_EQ(w.shows(pw::txt_wartosci), "4k7\n10k\n");

    // Another copy saves meanwhile: asked, "Nie" keeps this one's, "Tak" takes theirs.
    p.disk->fail_at = -1;
    p.disk->files[sets_path] = "[Tamta]\n1k\n";
    p.answer = false;
    w.typed = {{pw::txt_nazwa.slot, "Szuflada"},
               {pw::txt_tolerancja.slot, "5"},
               {pw::txt_wartosci.slot, "4k7\n10k\n"}};
    p.s.perform(window_id::parts, act(parts_do::save));
    ASSERT_EQ(p.questions.size(), 1U);
    EXPECT_NE(p.disk->files.at(sets_path).find("[Szuflada]"), std::string::npos);
    p.disk->files[sets_path] = "[Tamta]\n1k\n";
    p.answer = true;
    p.s.perform(window_id::parts, act(parts_do::save));
    EXPECT_EQ(p.disk->files.at(sets_path), "[Tamta]\n1k\n");
    EXPECT_EQ(w.shows(pw::txt_nazwa), "Tamta");

    // A read-only file is left as it is, and said.
    p.disk->read_only_files.insert(sets_path);
    w.typed = {{pw::txt_nazwa.slot, "Tamta"},
               {pw::txt_tolerancja.slot, "5"},
               {pw::txt_wartosci.slot, "1k\n2k2\n"}};
    p.s.perform(window_id::parts, act(parts_do::save));
    EXPECT_EQ(w.shows(pw::lbl_komunikat),
              "Plik " + sets_path +
                  " jest tylko do odczytu: nie zapisano. Zmiany zostają w oknie.");
    EXPECT_EQ(p.disk->files.at(sets_path), "[Tamta]\n1k\n");
}

// A file that could not be read when the window opened is not another copy's save: the
// question says what happened, and a folder removed since the file was read is just made
// again.
TEST(parts, a_file_unread_at_first_or_gone_since_is_told_as_it_is) {
    program p;
    p.disk->files[sets_path] = "[Tamta]\n1k\n";
    p.s.start(p.main);
    p.disk->fail_at = p.disk->steps; // the window's first read of the file
    p.s.perform(window_id::main, act(parts_do::open));
    fake_port& w = *p.owned(window_id::parts);
    EXPECT_TRUE(w.shows(pw::lbl_komunikat).starts_with("Nie udało się odczytać pliku"));
    p.disk->fail_at = -1;
    p.answer = false; // keep this window's sets
    w.typed[pw::txt_wartosci.slot] = "4k7\n";
    p.s.perform(window_id::parts, act(parts_do::save));
    ASSERT_EQ(p.questions.size(), 1U);
    EXPECT_TRUE(p.questions[0].starts_with("Pliku zestawów nie udało się odczytać"))
        << p.questions[0];

    p.disk->files.clear(); // the folder removed
    w.typed[pw::txt_wartosci.slot] = "10k\n";
    p.s.perform(window_id::parts, act(parts_do::save));
    EXPECT_EQ(p.questions.size(), 1U);
    EXPECT_EQ(w.shows(pw::lbl_komunikat), "Zapisano.");
}

// The window says what is true: a set renamed is offered by its new name at once, in its
// own list and where a series is chosen, and "Zapisano." goes with the next edit.
TEST(parts, a_rename_shows_at_once_and_a_status_goes_with_the_next_edit) {
    program p;
    p.disk->files[sets_path] = "[Szuflada]\nrodzaj: rezystory\n4k7\n";
    fake_port& w = parts_window(p);
    p.s.perform(window_id::main, act(designer_do::open));
    fake_port& d = *p.owned(window_id::designer);
    EXPECT_EQ(d.items[ids::designer::cmb_szereg.slot].back(), "moje: Szuflada");
    w.typed[pw::txt_nazwa.slot] = "Płytka";
    p.s.perform(act(parts_do::edited), pw::txt_nazwa);
    EXPECT_EQ(w.items[pw::cmb_zestaw.slot], std::vector<std::string>{"Płytka"});
    EXPECT_EQ(d.items[ids::designer::cmb_szereg.slot].back(), "moje: Płytka");

    p.s.perform(window_id::parts, act(parts_do::save));
    EXPECT_EQ(w.shows(pw::lbl_komunikat), "Zapisano.");
    w.typed[pw::txt_wartosci.slot] = "4k7\n10k\n";
    p.s.perform(act(parts_do::edited), pw::txt_wartosci);
    EXPECT_EQ(w.shows(pw::lbl_komunikat), "");
}

// A set's name in code page 1250 is shown with a replacement mark and said, and kept byte
// for byte through a save of other edits, until the name itself is edited.
TEST(parts, a_name_not_in_utf8_is_kept_until_it_is_edited) {
    program p;
    p.disk->files[sets_path] = "[Rezystory \xB3"
                               "adne]\nrodzaj: rezystory\n4k7\n";
    fake_port& w = parts_window(p);
    EXPECT_EQ(w.shows(pw::txt_nazwa), "Rezystory \xEF\xBF\xBD"
                                      "adne");
    EXPECT_NE(w.shows(pw::lbl_komunikat).find("nazwa zestawu nie jest w UTF-8; zostaje bez zmian"),
              std::string::npos)
        << w.shows(pw::lbl_komunikat);
    w.typed[pw::txt_wartosci.slot] = "4k7\n10k\n";
    p.s.perform(window_id::parts, act(parts_do::save));
    EXPECT_NE(p.disk->files.at(sets_path).find("[Rezystory \xB3"
                                               "adne]\n"),
              std::string::npos);
    w.typed[pw::txt_nazwa.slot] = "Rezystory ładne";
    p.s.perform(window_id::parts, act(parts_do::save));
    EXPECT_NE(p.disk->files.at(sets_path).find("[Rezystory ładne]\n"), std::string::npos);
}

// The whole range, both ends: 100G read, beyond it said as such; the designer takes a set's
// 10 MΩ as it takes a series' top.
TEST(parts, the_range_is_read_to_both_ends_and_the_designer_takes_a_sets_10M) {
    program p;
    p.disk->files[sets_path] = "[Duże]\nrodzaj: rezystory\n1M\n2M2\n4M7\n10M\n100G\n101G\n"
                               "[Kondensatory]\nrodzaj: kondensatory\n100m\n0,1p\n";
    fake_port& w = parts_window(p);
    EXPECT_EQ(w.shows(pw::txt_wartosci), "1M\n2M2\n4M7\n10M\n100G\n");
    EXPECT_EQ(w.shows(pw::lbl_komunikat), "Pominięte w pliku (zostaną w nim): wiersz 8 („101G”): "
                                          "poza zakresem: od 0,1 Ω do 100 GΩ");
    w.chosen[pw::cmb_zestaw.slot] = 1;
    p.s.perform(act(parts_do::pick), pw::cmb_zestaw);
    EXPECT_EQ(w.shows(pw::txt_wartosci), "0p1\n100m\n");

    p.s.perform(window_id::main, act(designer_do::open));
    fake_port& d = *p.owned(window_id::designer);
    namespace dw = ids::designer;
    d.typed = {{dw::txt_uin.slot, "10"}, {dw::txt_uout.slot, "5"}, {dw::txt_skala.slot, "10M"}};
    d.chosen[dw::cmb_szereg.slot] =
        static_cast<list_index>(d.items[dw::cmb_szereg.slot].size() - 1); // "moje: Duże"
    p.s.perform(window_id::designer, act(designer_do::compute));
    p.searches.run();
    p.s.deliver();
    EXPECT_TRUE(d.shows(dw::lbl_wyniki).find("z zestawu „Duże”") != std::string::npos)
        << d.shows(dw::lbl_wyniki);
    EXPECT_NE(d.shows(dw::cmd_dzielnik[0]).find("10 MΩ"), std::string::npos)
        << d.shows(dw::cmd_dzielnik[0]);
}

// A set chosen in the finder brings its own range into "Części od/do", so that its 22M and
// 47M are not left out by the kind's 10M; a series chosen after it brings the kind's back.
TEST(parts, a_set_chosen_in_the_finder_brings_its_own_range) {
    program p;
    p.disk->files[sets_path] = "[Duże]\nrodzaj: rezystory\n4k7\n22M\n47M\n";
    p.s.start(p.main);
    p.s.perform(window_id::main, act(finder_do::open));
    fake_port& f = *p.owned(window_id::finder);
    namespace fw = ids::finder;
    EXPECT_EQ(f.shows(fw::txt_do), "10 MΩ");
    f.chosen[fw::cmb_szereg.slot] =
        static_cast<list_index>(f.items[fw::cmb_szereg.slot].size() - 1); // "moje: Duże"
    p.s.perform(act(finder_do::parts), fw::cmb_szereg);
    EXPECT_EQ(f.shows(fw::txt_od), "4k7");
    EXPECT_EQ(f.shows(fw::txt_do), "47M");
    // A range typed that leaves some of the set out says how many.
    f.typed = {{fw::txt_wartosc.slot, "4k7"}, {fw::txt_od.slot, "4k7"}, {fw::txt_do.slot, "10M"}};
    p.s.perform(window_id::finder, act(finder_do::compute));
    p.searches.run();
    p.s.deliver();
    EXPECT_TRUE(f.shows(fw::lbl_wyniki).ends_with(" (2 wartości zestawu poza zakresem od–do):"))
        << f.shows(fw::lbl_wyniki);
    f.typed[fw::txt_do.slot] = "47M";
    f.chosen[fw::cmb_szereg.slot] = 3; // E24
    p.s.perform(act(finder_do::parts), fw::cmb_szereg);
    EXPECT_EQ(f.shows(fw::txt_od), "1 Ω");
    EXPECT_EQ(f.shows(fw::txt_do), "10 MΩ");
}

// A name pasted with its line break would split the set's header in the file: it is made
// readable and said before anything is written, and the next save keeps it whole.
TEST(parts, a_name_pasted_with_its_line_break_is_cleaned_before_it_is_written) {
    program p;
    fake_port& w = parts_window(p);
    w.typed = {{pw::txt_nazwa.slot, "Rezystory 0603\r\n"},
               {pw::txt_tolerancja.slot, "5"},
               {pw::txt_wartosci.slot, "4k7\n10k\n"}};
    p.s.perform(window_id::parts, act(parts_do::save));
    EXPECT_TRUE(w.shows(pw::lbl_komunikat).starts_with("Zestaw „Rezystory 0603”: koniec wiersza"))
        << w.shows(pw::lbl_komunikat);
    EXPECT_EQ(w.shows(pw::txt_nazwa), "Rezystory 0603");
    EXPECT_FALSE(p.disk->files.contains(sets_path));
    p.s.perform(window_id::parts, act(parts_do::save));
    EXPECT_EQ(w.shows(pw::lbl_komunikat), "Zapisano.");
    const sets_reading back = read_sets(p.disk->files.at(sets_path));
    EXPECT_TRUE(back.problems.empty());
    ASSERT_EQ(back.sets.sets.size(), 1U);
    EXPECT_EQ(back.sets.sets[0].name, "Rezystory 0603");
}

// A tool window comes back the next run as the user left it; a damaged or lost file only
// brings the defaults back, never a message.
TEST(session, tool_windows_come_back_as_the_user_left_them) {
    namespace fw = ids::finder;
    namespace dw = ids::designer;
    const std::string kept = sysinfo::path_in(std::string(program::folder), "okna.txt");
    const auto disk = std::make_shared<sysinfo::test::fake_files>();
    const auto run = [&](const std::function<void(program&)>& what) {
        program p;
        p.disk = disk;
        p.s.start(p.main);
        what(p);
        EXPECT_TRUE(p.messages.empty());
    };
    run([&](program& p) {
        p.s.perform(window_id::main, act(finder_do::open));
        fake_port& f = *p.owned(window_id::finder);
        EXPECT_EQ(f.shows(fw::txt_wartosc), "4k99");
        f.typed[fw::txt_wartosc.slot] = "1234";
        f.typed[fw::txt_bez.slot] = "1k2";
        f.chosen[fw::cmb_czesci.slot] = 1;
        f.chosen[fw::cmb_szereg.slot] = 5;
        p.s.perform(window_id::finder, act(finder_do::compute));
        p.s.perform(window_id::main, act(designer_do::open));
        fake_port& d = *p.owned(window_id::designer);
        d.chosen[dw::cmb_uklad.slot] = 1;
        d.typed[dw::txt_vout.slot] = "5";
        d.chosen[dw::cmb_skala.slot] = 1;
        d.typed[dw::txt_skala.slot] = "4k7";
        p.s.perform(window_id::designer, act(designer_do::compute));
    });
    ASSERT_TRUE(disk->files.contains(kept));
    run([&](program& p) {
        p.s.perform(window_id::main, act(finder_do::open));
        fake_port& f = *p.owned(window_id::finder);
        EXPECT_EQ(f.shows(fw::txt_wartosc), "1234");
        EXPECT_EQ(f.shows(fw::txt_bez), "1k2");
        EXPECT_EQ(f.selected(control_at(fw::cmb_czesci)), 1);
        EXPECT_EQ(f.selected(control_at(fw::cmb_szereg)), 5);
        // The designer in the regulator's form, its scale R2 in ohms.
        p.s.perform(window_id::main, act(designer_do::open));
        fake_port& d = *p.owned(window_id::designer);
        EXPECT_EQ(d.selected(control_at(dw::cmb_uklad)), 1);
        EXPECT_EQ(d.shows(dw::txt_vout), "5");
        EXPECT_EQ(d.shows(dw::txt_skala), "4k7");
        EXPECT_EQ(d.shows(dw::lbl_jskala), "Ω");
        EXPECT_EQ(d.shows(dw::txt_vout, property::visible), "1");
    });
    // Values typed in the main window's divider take its place.
    run([&](program& p) {
        p.main.typed[ids::main::txt_uin.slot] = "24";
        p.s.perform(window_id::main, act(designer_do::open));
        fake_port& d = *p.owned(window_id::designer);
        EXPECT_EQ(d.selected(control_at(dw::cmb_uklad)), 0);
        EXPECT_EQ(d.shows(dw::txt_uin), "24");
    });
    for (const std::string& damaged :
         {std::string("\x01\xFF\nfrm_dobor.txt_wartosc\nfrm_dobor.cmb_czesci=99\n=5\n"),
          std::string()}) {
        disk->files[kept] = damaged;
        run([&](program& p) {
            p.s.perform(window_id::main, act(finder_do::open));
            fake_port& f = *p.owned(window_id::finder);
            EXPECT_EQ(f.shows(fw::txt_wartosc), "4k99");
            EXPECT_EQ(f.selected(control_at(fw::cmb_czesci)), finder_texts{}.parts);
        });
    }
    disk->files.erase(kept);
    run([&](program& p) {
        p.s.perform(window_id::main, act(finder_do::open));
        EXPECT_EQ(p.owned(window_id::finder)->shows(fw::txt_wartosc), "4k99");
    });
}

// A bill of materials imported into a set, off the window's thread: the values added to
// what was typed meanwhile, the rows of other kinds counted by what they are.
TEST(parts, an_import_adds_the_values_and_says_what_it_skipped) {
    program p;
    fake_port& w = parts_window(p);
    p.disk->files["/home/ala/bom.csv"] =
        "\"Reference\",\"Value\"\n\"R1,R2\",\"37k4\"\n\"C1,C2\",\"100n\"\n"
        "\"R3\",\"4K7\"\n\"R4\",\"DNP\"\n\"U1\",\"LM358\"\n";
    p.chosen_path = "/home/ala/bom.csv";
    w.typed = {{pw::txt_nazwa.slot, "Płytka"},
               {pw::txt_tolerancja.slot, "1"},
               {pw::txt_wartosci.slot, "10k"}};
    p.s.perform(window_id::parts, act(parts_do::import_file));
    EXPECT_TRUE(p.s.searching(window_id::parts));
    w.typed[pw::txt_wartosci.slot] = "10k\n22k";
    p.searches.run();
    p.s.deliver();
    EXPECT_FALSE(p.s.searching(window_id::parts));
    EXPECT_EQ(w.shows(pw::txt_wartosci), "10k\n22k\n4k7\n37k4\n");
    EXPECT_EQ(w.shows(pw::lbl_komunikat),
              "Wczytano 2 wartości z 2 wierszy; pominięto: 2 kondensatory, 1 układ; nie "
              "odczytano 1 wiersza. Np. „R4,DNP”");
    // The dialog filtered for what an import reads, in the documents the first time.
    ASSERT_EQ(p.asked_files.size(), 1U);
    EXPECT_FALSE(p.asked_files[0].to_write);
    EXPECT_EQ(p.asked_files[0].folder, "/home/technik/Dokumenty");
    ASSERT_FALSE(p.asked_files[0].filters.empty());
    EXPECT_EQ(p.asked_files[0].filters[0].patterns, "*.txt *.csv *.tsv");
    // Cancelled: nothing changes; the dialog opened where the user last chose a file.
    p.chosen_path.reset();
    p.s.perform(window_id::parts, act(parts_do::import_file));
    EXPECT_FALSE(p.s.searching(window_id::parts));
    EXPECT_EQ(p.asked_files.back().folder, "/home/ala");
    // A file far larger than any list of parts is not read.
    p.disk->sizes["/home/ala/bom.csv"] = (std::uint64_t{32} << 20) + 1;
    p.chosen_path = "/home/ala/bom.csv";
    p.s.perform(window_id::parts, act(parts_do::import_file));
    p.searches.run();
    p.s.deliver();
    EXPECT_EQ(w.shows(pw::lbl_komunikat),
              "Plik /home/ala/bom.csv ma ponad 32 MB: to nie lista części, nie wczytano go.");
    EXPECT_EQ(w.shows(pw::txt_wartosci), "10k\n22k\n4k7\n37k4\n");
    p.disk->sizes.clear();
    // A quote never closed is named, since the rows after it are missing.
    p.disk->files["/home/ala/bom.csv"] = "Ref;Value\nR1;1k\nR2;\"2k2\nR3;3k3\n";
    p.s.perform(window_id::parts, act(parts_do::import_file));
    p.searches.run();
    p.s.deliver();
    EXPECT_TRUE(w.shows(pw::lbl_komunikat)
                    .ends_with(" Cudzysłów otwarty w wierszu 3 nie jest zamknięty: reszta pliku "
                               "jest w jednej komórce."))
        << w.shows(pw::lbl_komunikat);
}

// A whole board's bill into an empty set: the kind of most of its rows, said; a read that
// runs long says so, and Esc stops it, the window left open and nothing added.
TEST(parts, an_empty_set_takes_the_kind_of_the_board_and_a_long_read_is_stopped) {
    program p;
    fake_port& w = parts_window(p);
    p.disk->files["/home/ala/płytka.csv"] =
        "\"Reference\",\"Value\"\n\"C1,C2\",\"100nF\"\n\"C3\",\"10uF 25V\"\n\"R1\",\"10k\"\n"
        "\"R2\",\"4K7\"\n\"R3\",\"100\"\n\"U1\",\"LM358\"\n";
    p.chosen_path = "/home/ala/płytka.csv";
    w.typed = {{pw::txt_nazwa.slot, "Płytka"}, {pw::txt_tolerancja.slot, "5"}};
    w.chosen[pw::cmb_rodzajm.slot] = 1; // kondensatory
    p.s.perform(window_id::parts, act(parts_do::import_file));
    p.clock += std::chrono::milliseconds(slow_ms);
    p.s.deliver();
    EXPECT_EQ(w.shows(pw::lbl_komunikat), "Wczytuję plik /home/ala/płytka.csv… Esc przerywa.");
    EXPECT_TRUE(w.busy);
    p.s.escape(window_id::parts);
    EXPECT_FALSE(w.closed);
    EXPECT_FALSE(w.busy);
    EXPECT_EQ(w.shows(pw::lbl_komunikat), "Przerwano wczytywanie pliku: nic nie dodano.");
    p.searches.run();
    p.s.deliver();
    EXPECT_EQ(w.shows(pw::txt_wartosci), "");

    p.s.perform(window_id::parts, act(parts_do::import_file));
    p.searches.run();
    p.s.deliver();
    EXPECT_EQ(w.shows(pw::txt_wartosci), "100R\n4k7\n10k\n");
    EXPECT_EQ(w.chosen[pw::cmb_rodzajm.slot], 0);
    EXPECT_EQ(w.shows(pw::lbl_komunikat),
              "Zestaw był pusty: ma rodzaj „rezystory”, jak większość wierszy pliku. "
              "Wczytano 3 wartości z 3 wierszy; pominięto: 3 kondensatory, 1 układ.");
}

// Deleting asks first; a series over a range is added as the user asked.
TEST(parts, a_set_is_deleted_only_when_the_user_says_so_and_a_series_added_over_a_range) {
    program p;
    fake_port& w = parts_window(p);
    w.typed = {{pw::txt_nazwa.slot, "Szuflada"},
               {pw::txt_tolerancja.slot, "5"},
               {pw::txt_odm.slot, "1k"},
               {pw::txt_dom.slot, "2k"}};
    w.chosen[pw::cmb_szeregm.slot] = 2; // E12
    p.s.perform(window_id::parts, act(parts_do::add_series));
    EXPECT_EQ(w.shows(pw::txt_wartosci), "1k\n1k2\n1k5\n1k8\n");
    EXPECT_EQ(w.shows(pw::lbl_komunikat), "Dodano 4 wartości E12.");
    // One value is counted as Polish counts one.
    w.typed[pw::txt_odm.slot] = "2k2";
    w.typed[pw::txt_dom.slot] = "2k2";
    p.s.perform(window_id::parts, act(parts_do::add_series));
    EXPECT_EQ(w.shows(pw::lbl_komunikat), "Dodano 1 wartość E12.");
    p.s.perform(window_id::parts, act(parts_do::copy));
    EXPECT_EQ(w.shows(pw::txt_nazwa), "Szuflada (kopia)");
    p.answer = false;
    p.s.perform(window_id::parts, act(parts_do::remove));
    EXPECT_EQ(p.questions.back(),
              "Usunąć zestaw „Szuflada (kopia)”? Z pliku zniknie po zapisaniu.");
    EXPECT_EQ(w.shows(pw::txt_nazwa), "Szuflada (kopia)");
    p.answer = true;
    p.s.perform(window_id::parts, act(parts_do::remove));
    EXPECT_EQ(w.shows(pw::txt_nazwa), "Szuflada");
}

TEST(parts, a_set_the_search_cannot_use_is_told_in_the_window) {
    program p;
    fake_port& w = parts_window(p);
    w.typed = {{pw::txt_nazwa.slot, "Małe"},
               {pw::txt_tolerancja.slot, "1"},
               {pw::txt_wartosci.slot, "R47\nR22\n"}};
    p.s.perform(window_id::parts, act(parts_do::save));
    p.s.perform(window_id::main, act(finder_do::open));
    fake_port& f = *p.owned(window_id::finder);
    EXPECT_EQ(f.items[ids::finder::cmb_szereg.slot].back(), "moje: Małe");
    f.chosen[ids::finder::cmb_szereg.slot] = 7;
    f.typed[ids::finder::txt_wartosc.slot] = "1";
    p.s.perform(window_id::finder, act(finder_do::compute));
    p.searches.run();
    p.s.deliver();
    EXPECT_EQ(f.shows(ids::finder::lbl_wyniki), "Brak części zestawu w podanym zakresie.");
}

// KiCad's bill of materials imported into a set, saved, and 37,4 kΩ found from it.
TEST(parts, a_bill_of_materials_imported_is_searched_by_the_finder) {
    program p;
    fake_port& w = parts_window(p);
    p.disk->files["/home/ala/bom.csv"] =
        "\"Reference\",\"Value\",\"Footprint\",\"Qty\"\n"
        "\"R1,R4\",\"10k\",\"R_0603\",\"2\"\n\"R2\",\"37k4\",\"R_0603\",\"1\"\n"
        "\"R3\",\"4K7\",\"R_0603\",\"1\"\n\"C1\",\"100n\",\"C_0603\",\"1\"\n";
    p.chosen_path = "/home/ala/bom.csv";
    w.typed = {{pw::txt_nazwa.slot, "Płytka"}, {pw::txt_tolerancja.slot, "1"}};
    p.s.perform(window_id::parts, act(parts_do::import_file));
    p.searches.run();
    p.s.deliver();
    p.s.perform(window_id::parts, act(parts_do::save));
    EXPECT_EQ(w.shows(pw::lbl_komunikat), "Zapisano.");
    p.s.perform(window_id::main, act(finder_do::open));
    fake_port& f = *p.owned(window_id::finder);
    ASSERT_EQ(f.items[ids::finder::cmb_szereg.slot].back(), "moje: Płytka");
    f.chosen[ids::finder::cmb_szereg.slot] = 7;
    f.typed[ids::finder::txt_wartosc.slot] = "37,4k";
    p.s.perform(window_id::finder, act(finder_do::compute));
    p.searches.run();
    p.s.deliver();
    EXPECT_TRUE(f.shows(ids::finder::lbl_wyniki).find("z zestawu „Płytka”") != std::string::npos)
        << f.shows(ids::finder::lbl_wyniki);
    EXPECT_EQ(f.shows(ids::finder::cmd_siec[0]), "37,4 kΩ");
}

// Closed with unsaved edits, by its button, Esc or its close box, the window asks first:
// "Anuluj" leaves it open with what was typed, "Nie zapisuj" closes it and gives the edits
// up, "Zapisz" saves them and closes it. Closed with none, it asks nothing.
TEST(parts, closing_with_unsaved_edits_asks_first) {
    program p;
    parts_window(p);
    p.s.escape(window_id::parts); // nothing typed
    EXPECT_TRUE(p.questions.empty());
    EXPECT_EQ(p.owned(window_id::parts), nullptr);

    const auto typed_into = [&](fake_port& port) {
        port.typed = {{pw::txt_nazwa.slot, "Szuflada"},
                      {pw::txt_tolerancja.slot, "1"},
                      {pw::txt_wartosci.slot, "4k7\n47k\n"}};
    };
    p.s.perform(window_id::main, act(parts_do::open));
    typed_into(*p.owned(window_id::parts));
    for (const auto way_out : {0, 1, 2}) { // Esc, the close box, "Zamknij"
        p.save_answer_given = save_answer::cancel;
        if (way_out == 0) {
            p.s.escape(window_id::parts);
        } else if (way_out == 1) {
            p.s.close_box(window_id::parts);
        } else {
            p.s.perform(window_id::parts, act(parts_do::close));
        }
        ASSERT_NE(p.owned(window_id::parts), nullptr) << way_out;
        EXPECT_EQ(p.questions.back(), "Zapisać zmiany w zestawach?");
    }
    EXPECT_EQ(p.questions.size(), 3U);
    EXPECT_FALSE(p.disk->files.contains(sets_path));

    p.save_answer_given = save_answer::discard;
    p.s.escape(window_id::parts);
    EXPECT_EQ(p.owned(window_id::parts), nullptr);
    EXPECT_FALSE(p.disk->files.contains(sets_path));
    p.s.perform(window_id::main, act(parts_do::open));
    EXPECT_EQ(p.owned(window_id::parts)->shows(pw::txt_nazwa), "Zestaw 1");

    typed_into(*p.owned(window_id::parts));
    p.save_answer_given = save_answer::save;
    p.s.escape(window_id::parts);
    EXPECT_EQ(p.owned(window_id::parts), nullptr);
    EXPECT_NE(p.disk->files.at(sets_path).find("47k"), std::string::npos);
}

// "Plik → Koniec" or the main window's close box, with unsaved edits in the sets' window
// or kept from it: asked first; "Anuluj" keeps the program, "Zapisz" saves before it ends,
// and a save that fails keeps it with the window that says why. The desktop's session end
// asks the same and is told whether it may go on.
TEST(parts, the_programs_end_asks_before_unsaved_edits_are_lost) {
    program p;
    fake_port& w = parts_window(p);
    w.typed = {{pw::txt_nazwa.slot, "Szuflada"},
               {pw::txt_tolerancja.slot, "1"},
               {pw::txt_wartosci.slot, "4k7\n47k\n"}};
    p.save_answer_given = save_answer::cancel;
    p.s.perform(window_id::main, act(main_do::end));
    EXPECT_EQ(p.questions.size(), 1U);
    EXPECT_NE(p.s.window_of(window_id::main), nullptr);
    EXPECT_FALSE(p.s.may_end());
    EXPECT_EQ(p.questions.size(), 2U);

    p.save_answer_given = save_answer::save;
    p.disk->fail_at = p.disk->steps + 3; // the new file's write: a full disk
    p.s.perform(window_id::main, act(main_do::end));
    EXPECT_NE(p.s.window_of(window_id::main), nullptr);
    EXPECT_TRUE(w.shows(pw::lbl_komunikat).starts_with("Nie udało się zapisać pliku"));
    p.disk->fail_at = -1;
    EXPECT_TRUE(p.s.may_end()); // saved
    EXPECT_NE(p.disk->files.at(sets_path).find("47k"), std::string::npos);
    EXPECT_NE(p.s.window_of(window_id::main), nullptr);

    // Saved: nothing to ask, the program ends.
    const auto asked = p.questions.size();
    p.s.perform(window_id::main, act(main_do::end));
    EXPECT_EQ(p.questions.size(), asked);
    EXPECT_EQ(p.s.window_of(window_id::main), nullptr);
}

// Edits given up at the session's end leave the file as it was, and the other windows'
// lists offer the sets as saved.
TEST(parts, edits_given_up_at_the_end_leave_the_file_alone) {
    program p;
    p.disk->files[sets_path] = "[Szuflada]\nrodzaj: rezystory\n4k7\n";
    fake_port& w = parts_window(p);
    w.typed[pw::txt_nazwa.slot] = "Inna";
    p.save_answer_given = save_answer::discard;
    EXPECT_TRUE(p.s.may_end());
    EXPECT_EQ(p.disk->files.at(sets_path), "[Szuflada]\nrodzaj: rezystory\n4k7\n");
    EXPECT_EQ(w.shows(pw::txt_nazwa), "Szuflada");
    const auto asked = p.questions.size();
    EXPECT_TRUE(p.s.may_end());
    EXPECT_EQ(p.questions.size(), asked);
}

} // namespace

} // namespace kwarvex::ui
