/*
 * Carries out what the window handlers ask for: an action goes to ui::perform, which returns an
 * effect, and the session applies its steps one by one to window ports, services, files and
 * background workers. A step that asks a question or touches a file passes its answer to a
 * continuation, whose own effect is applied at once, so effects nest and depth_ counts how deep.
 * Searches run on a worker per window and leave their finds in found_ under found_lock_; after the
 * front end is woken, deliver turns them into steps outside the worker. Closed windows wait in
 * dropped_ until a call made at depth 0 frees them.
 */
#include "ui/contract.hpp"

namespace kwarvex::ui {

namespace {

// The folder a path is in, as either system writes it; empty for a bare name. No
// std::filesystem: on Windows it would bring the C runtime's locale functions along.
std::string folder_of(std::string_view path) {
    // Looks for whichever separator comes last and drops it too: "a/b\c.txt" gives "a/b".
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

// Text, tooltip, accessible name and shape take the change's text, the others its number.
// `checked` and `focus` ignore both, so a change can set them but not take them away.
void apply_change(window_port& port, const change& c) {
    const control& at = control_at(c.control);
    switch (c.what) {
    case property::text:
        port.set_text(at, c.text);
        break;
    case property::tooltip:
        port.set_tooltip(at, c.text);
        break;
    case property::accessible_name:
        port.set_accessible_name(at, c.text);
        break;
    case property::picture:
        port.set_picture(at, c.value);
        break;
    case property::visible:
        port.set_visible(at, c.value != 0);
        break;
    case property::bold:
        port.set_bold(at, c.value != 0);
        break;
    case property::checked:
        port.set_checked(at);
        break;
    case property::focus:
        port.set_focus(at);
        break;
    case property::selected:
        port.select(at, static_cast<list_index>(c.value));
        break;
    case property::shape:
        port.set_shape(at, c.text);
        break;
    }
}

// A file to import: a regular one, read whole where it is not far larger than any list.
file_read read_chosen(sysinfo::file_calls& calls, const std::string& path) {
    file_read out{path, file_outcome::done, {}};
    // The size is asked first so that a huge file is never loaded. Where the size can't be had the
    // read is still tried, and its own result decides.
    if (const auto size = calls.size_of(path); size && *size > import_limit_bytes) {
        out.outcome = file_outcome::too_large;
    } else if (!calls.read(path, out.bytes) || !out.bytes) {
        out.outcome = file_outcome::failed;
    }
    // A read that succeeds but brings no bytes counts as failed here, so a digest handed `done`
    // can rely on having them.
    return out;
}

} // namespace

session::session(front_end& fe, services s) : fe_(fe), services_(std::move(s)) {
    settings_changed();
}

// The separator is kept rather than asked for on every use, so this has to run again whenever the
// user's settings change.
void session::settings_changed() {
    separator_ = services_.decimal_separator ? services_.decimal_separator() : ".";
}

session::~session() {
    end_searches();
}

void session::end_searches() {
    {
        // No search may hand anything over from now: what it finds goes nowhere.
        const std::scoped_lock hold(found_lock_);
        closing_ = true;
    }
    // The lock has to be released by now: a worker may be waiting for it to look at closing_, and
    // joining that thread while holding it would never end.
    for (search_slot& s : searches_) {
        s.runs.reset(); // stopped, and its thread joined
    }
}

std::chrono::milliseconds session::uptime() const {
    if (services_.uptime) {
        return services_.uptime();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

bool session::searching(window_id w) const {
    return searches_[static_cast<std::size_t>(w)].running;
}

// Takes the window's one search slot over from whatever ran there. Raising the generation is what
// retires the earlier search: if number 4 is still running, this one becomes 5, and a find tagged
// 4 is passed over in deliver even if it was already queued.
void session::start(const start_search& s) {
    search_slot& slot = searches_[static_cast<std::size_t>(s.window)];
    if (!slot.runs) {
        slot.runs = services_.make_worker ? services_.make_worker() : thread_worker();
    }
    const unsigned generation = ++slot.generation;
    slot.running = true;
    slot.said_slow = false;
    slot.began = uptime();
    slot.heading = s.heading;
    slot.slow = s.slow;
    slot.runs->run([this, w = s.window, generation, run = s.run](std::stop_token stop) {
        search_found done = run(stop);
        if (stop.stop_requested() || !done) {
            return;
        }
        // closing_ is tested and the front end woken under the same lock, so once end_searches has
        // set the flag no worker can queue a find or call wake.
        const std::scoped_lock hold(found_lock_);
        if (!closing_) {
            found_.push_back({w, generation, std::move(done)});
            fe_.wake();
        }
    });
    // Makes deliver look at this search again when its time is up, even if nothing has been found
    // by then.
    fe_.wake_after(slow_ms);
}

// Never over a search that runs: the worker would ask it to stop for this.
void session::prepare(const prepare_search& p) {
    search_slot& slot = searches_[static_cast<std::size_t>(p.window)];
    if (slot.running) {
        return;
    }
    if (!slot.runs) {
        slot.runs = services_.make_worker ? services_.make_worker() : thread_worker();
    }
    // Neither `running` nor the generation is touched: no find is awaited, searching() stays
    // false, and deliver never calls the window slow on its account.
    slot.runs->run([run = p.run](std::stop_token) { run(); });
}

// Closed, or superseded by nothing: what it would find is not wanted.
void session::drop_search(window_id w) {
    // The generation rises even when nothing runs, so a find already waiting in found_ is refused
    // too. The worker itself is kept for the window's next search.
    search_slot& slot = searches_[static_cast<std::size_t>(w)];
    ++slot.generation;
    if (slot.running) {
        slot.running = false;
        if (slot.runs) {
            slot.runs->stop();
        }
    }
}

void session::deliver() {
    std::vector<found> arrived;
    {
        const std::scoped_lock hold(found_lock_);
        // Taken out in one swap so that the effects below run without the lock; they may start
        // searches, and workers must be able to queue finds meanwhile.
        arrived.swap(found_);
    }
    for (found& f : arrived) {
        search_slot& slot = searches_[static_cast<std::size_t>(f.window)];
        window_port* port = window_of(f.window);
        // Checked for each find in turn, since the effect of an earlier one may have closed this
        // window or started another search in it.
        if (f.generation != slot.generation || !slot.running || !port) {
            continue;
        }
        // Cleared before the effect is applied, because that effect may start a new search in the
        // same window, whose flag must stay set.
        slot.running = false;
        port->set_busy(false);
        if (depth_ == 0) {
            dropped_.clear();
        }
        ++depth_;
        apply(f.effect(state_, *this), f.window);
        --depth_;
    }
    // A search still running past its time says so, once; the rest are looked at again
    // when theirs is up.
    const std::chrono::milliseconds now = uptime();
    // The shortest time left among the searches not yet slow, 0 for none. Two that have run 100
    // and 250 ms give slow_ms - 250, and the wake after that works out the other's wait.
    int wait = 0;
    for (std::size_t i = 0; i < searches_.size(); ++i) {
        search_slot& slot = searches_[i];
        window_port* port = window_of(static_cast<window_id>(i));
        if (!slot.running || slot.said_slow || !port) {
            continue;
        }
        const auto ran = static_cast<int>((now - slot.began).count());
        if (ran >= slow_ms) {
            slot.said_slow = true;
            port->set_text(control_at(slot.heading), slot.slow);
            port->set_busy(true);
        } else if (wait == 0 || slow_ms - ran < wait) {
            wait = slow_ms - ran;
        }
    }
    if (wait > 0) {
        fe_.wake_after(wait);
    }
}

// The main window belongs to the caller and must live until close() lets go of it; the other
// windows are owned here. main_ is set first because the steps of on_open find their window
// through it.
void session::start(window_port& main) {
    main_ = &main;
    opened(window_id::main, main);
}

// The timer starts after on_open has been applied, so the first tick meets a window already
// filled.
void session::opened(window_id w, window_port& port) {
    const form& f = form_of(w);
    run(f.on_open, {w, {}});
    if (f.ticks.interval_ms > 0) {
        port.start_timer(f.ticks);
    }
}

// Null means closed. Every step that addresses a window comes through here, which is why one meant
// for a closed window is quietly passed over.
window_port* session::window_of(window_id w) const {
    return w == window_id::main ? main_ : owned_[static_cast<std::size_t>(w)].get();
}

// A window counts as hidden from its creation until an open_window step with `show` set, and that
// holds for the main window too.
window_state session::window(window_id w) const {
    if (!window_of(w)) {
        return window_state::closed;
    }
    return shown_[static_cast<std::size_t>(w)] ? window_state::shown : window_state::hidden;
}

// The action runs to its end first, with any question it puts to the user, and only then are the
// sets examined, so the answer reflects what the user chose.
bool session::may_end() {
    perform(window_id::main, act(parts_do::session_end));
    return !unsaved_sets(state_, *this);
}

void session::close_box(window_id w) {
    perform(w, form_of(w).on_close_box);
}

void session::escape(window_id w) {
    perform(w, form_of(w).on_escape);
}

void session::perform(action a, control_id from) {
    run(a, {from.window, from});
}

void session::perform(window_id w, action a) {
    run(a, {w, {}});
}

// Nesting is normal: an entry picked from a pop-up menu performs its action inside the effect that
// opened the menu, at depth 2. A window closed there stays in dropped_ until the next call from
// depth 0.
void session::run(action a, const source& from) {
    // Outside every handler, no closed window's own code is still on the stack.
    if (depth_ == 0) {
        dropped_.clear();
    }
    ++depth_;
    apply(ui::perform(a, state_, *this, from), from.window);
    --depth_;
}

// True where the key was turned into a copy action, which has then already run; false where
// nothing was done with it.
bool session::copy_key(control_id box, bool shift, bool has_selection) {
    const std::optional<action> a = ui::copy_key(shift, has_selection);
    if (a) {
        perform(*a, box);
    }
    return a.has_value();
}

// `w` is the window the effect acts for; steps that name no window of their own, such as copy_text
// and request, use it. The first step to return false ends the effect.
void session::apply(const effect& e, window_id w) {
    for (const step& s : e.steps) {
        if (!apply_step(s, w)) {
            return;
        }
    }
}

void session::open(const open_window& o) {
    auto& slot = owned_[static_cast<std::size_t>(o.window)];
    // A window is made once and filled while still hidden; opening it again merely places or shows
    // it, without a second on_open. The slot is filled before opened() so that on_open's steps can
    // reach the window.
    if (o.window != window_id::main && !slot) {
        slot = fe_.create_window(o.window);
        shown_[static_cast<std::size_t>(o.window)] = false;
        opened(o.window, *slot);
    }
    // Looked up afresh, since the steps of on_open may have closed the window again.
    window_port* port = window_of(o.window);
    if (!port) {
        return;
    }
    if (o.place_beside) {
        place_beside_main(*port);
    }
    if (o.show) {
        shown_[static_cast<std::size_t>(o.window)] = true;
        port->show_window();
    }
}

void session::place_beside_main(window_port& port) {
    if (!main_ || &port == main_) {
        return;
    }
    const screen_rect self = port.frame();
    // beside_owner_gap is meant for 96 pixels per inch; adding 48 before dividing rounds to the
    // nearest pixel. A gap of 10 at 120 per inch gives (1200 + 48) / 96 = 13, where plain division
    // would give 12.
    const int gap = (beside_owner_gap * port.pixels_per_inch() + 48) / 96;
    if (const auto at =
            beside_owner(main_->frame(), self.width, self.height, main_->work_area(), gap)) {
        port.move_to(*at);
    }
}

void session::close(window_id w) {
    window_port* port = window_of(w);
    if (!port) {
        return;
    }
    // Forgotten first: a window told to close may report its own closing.
    shown_[static_cast<std::size_t>(w)] = false;
    drop_search(w);
    if (w == window_id::main) {
        main_ = nullptr;
    } else {
        // Moved, not destroyed: `port` is still used below, and the window's own handler may be
        // further up the stack. With the slot now empty, a nested close() for the same window
        // returns at once.
        dropped_.push_back(std::move(owned_[static_cast<std::size_t>(w)]));
    }
    port->close_window();
}

void session::request_service(request r, window_id w) {
    const bool done =
        r == request::open_mail ? services_.open_url(mail_url()) : services_.launch_system_info();
    if (!done) {
        apply_step(
            show_message{w, r == request::open_mail ? mail_failed() : system_info_unavailable()},
            w);
    }
}

// What follows an answer, run as an action's effect is.
void session::go_on(window_id w, const then_do& next) {
    // An empty continuation means that this answer needs nothing further. Otherwise it sees the
    // state as it is after the answer, and its steps are applied before the rest of the effect
    // that asked.
    if (!next) {
        return;
    }
    if (depth_ == 0) {
        dropped_.clear();
    }
    ++depth_;
    apply(next(state_, *this), w);
    --depth_;
}

// With the window closed or no way to ask, neither branch runs; silence is not taken for a no.
void session::ask(const ask_user& q) {
    if (const window_port* port = window_of(q.over); port && services_.ask) {
        go_on(q.over, services_.ask(*port, q.asked) ? q.if_yes : q.if_no);
    }
}

void session::ask(const ask_text& q) {
    const window_port* port = window_of(q.over);
    const auto typed =
        port && services_.ask_text ? services_.ask_text(*port, q.asked, q.initial) : std::nullopt;
    // Tests whether there was an answer, not whether it has any text: an empty string that was
    // confirmed still goes on.
    if (typed && q.then) {
        go_on(q.over, [&](main_state& s, const reader& r) { return q.then(s, r, *typed); });
    }
}

void session::ask(const ask_to_save& q) {
    const window_port* port = window_of(q.over);
    // A question that can't be put counts as cancel, the one answer that neither saves nor
    // discards.
    switch (port && services_.ask_to_save ? services_.ask_to_save(*port, q.asked)
                                          : save_answer::cancel) {
    case save_answer::save:
        go_on(q.over, q.if_save);
        break;
    case save_answer::discard:
        go_on(q.over, q.if_discard);
        break;
    case save_answer::cancel:
        break;
    }
}

void session::choose(const choose_file& c) {
    const window_port* port = window_of(c.over);
    if (last_folder_.empty() && services_.documents_folder) {
        last_folder_ = services_.documents_folder();
    }
    const file_question q{c.to_write, c.title, c.suggested, last_folder_, c.filters};
    const auto path =
        port && services_.choose_file ? services_.choose_file(*port, q) : std::nullopt;
    if (path) {
        // Remembered before the continuation runs, so a second file question asked from there
        // already starts in this folder.
        last_folder_ = folder_of(*path);
    }
    if (path && c.then) {
        go_on(c.over, [&](main_state& s, const reader& r) { return c.then(s, r, *path); });
    }
}

std::unique_ptr<sysinfo::file_calls> session::file_calls() const {
    return services_.files ? services_.files() : sysinfo::system_file_calls();
}

void session::read(const read_file& j) {
    file_read got{j.path, file_outcome::done, {}};
    // Only a read that reports failure is marked failed. One that succeeds without bytes goes on
    // as `done`, and `then` has to tell the two apart; `then` is called untested, so it must be
    // set.
    if (!file_calls()->read(j.path, got.bytes)) {
        got.outcome = file_outcome::failed;
    }
    go_on(j.from, [&](main_state& s, const reader& r) { return j.then(s, r, got); });
}

void session::save(const save_file& j) {
    const sysinfo::save_status said =
        sysinfo::save_file(*file_calls(), j.folder, j.name, j.text, j.as_read, j.overwrite);
    go_on(j.from, [&](main_state& s, const reader& r) { return j.then(s, r, said); });
}

void session::write(const write_file& j) {
    // Through a file of its own beside the target and one rename, so that a failure or a
    // crash leaves the old file whole; beside a link's target, so the link stays a link.
    const auto calls = file_calls();
    const std::string target = calls->resolved(j.path);
    const std::string folder = folder_of(target);
    // A bare name has no folder to make. If the folder can't be made nothing is written, and
    // `fresh` stays empty.
    const auto fresh = folder.empty() || calls->make_folder(folder)
                           ? calls->write_unique(target, j.text)
                           : std::nullopt;
    const bool written = fresh && calls->replace(*fresh, target);
    // The new file was written but could not take the target's place, so it is removed rather than
    // left beside it.
    if (fresh && !written) {
        calls->remove(*fresh);
    }
    go_on(j.from, [&](main_state& s, const reader& r) { return j.then(s, r, written); });
}

void session::read_in_background(const read_chosen_file& j) {
    // Shared because start() copies the search's function for the worker, and a function holding a
    // unique_ptr could not be copied. The read and `digest` both run on the worker, so `digest`
    // must leave the session's state to the search_found it returns.
    std::shared_ptr<sysinfo::file_calls> calls = file_calls();
    start(start_search{j.window, j.heading,
                       [calls, path = j.path, digest = j.digest](std::stop_token stop) {
                           return digest(read_chosen(*calls, path), std::move(stop));
                       },
                       j.slow});
}

// False where a step failed and what follows it must not run.
bool session::apply_step(const step& s, window_id w) {
    if (const auto* c = std::get_if<change>(&s)) {
        if (window_port* port = window_of(c->control.window)) {
            apply_change(*port, *c);
        }
    } else if (const auto* l = std::get_if<list_items>(&s)) {
        if (window_port* port = window_of(l->control.window)) {
            // Views into the step's own strings, valid for this call alone.
            const std::vector<std::string_view> items(l->items.begin(), l->items.end());
            port->set_items(control_at(l->control), items);
        }
    } else if (const auto* o = std::get_if<open_window>(&s)) {
        open(*o);
    } else if (const auto* z = std::get_if<size_window>(&s)) {
        if (window_port* port = window_of(z->window)) {
            port->set_client_size(z->width, z->height);
        }
    } else if (const auto* c = std::get_if<close_window>(&s)) {
        close(c->window);
    } else if (const auto* m = std::get_if<show_message>(&s)) {
        if (const window_port* port = window_of(m->over)) {
            services_.show_message(*port, m->shown);
        }
    } else if (const auto* t = std::get_if<copy_text>(&s)) {
        if (window_port* port = window_of(w); port && !port->put_on_clipboard(t->text)) {
            // Nothing that follows may say it was copied.
            apply_step(show_message{w, copy_failed()}, w);
            return false;
        }
    } else if (const auto* menu = std::get_if<pop_up_menu>(&s)) {
        if (window_port* port = window_of(menu->control.window)) {
            if (const auto chosen = port->pop_up_menu(control_at(menu->control), menu->entries)) {
                // Runs in full before the remaining steps of the effect that opened the menu.
                perform(*chosen, menu->control);
            }
        }
    } else if (const auto* b = std::get_if<show_bands>(&s)) {
        if (window_port* port = window_of(b->control.window)) {
            port->set_bands(control_at(b->control), b->parts);
        }
    } else if (const auto* r = std::get_if<request>(&s)) {
        request_service(*r, w);
    } else {
        apply_work(s);
    }
    return true;
}

// The steps that hand work to a worker, a question or the files, each only while the window
// it is for is open.
void session::apply_work(const step& s) {
    if (const auto* search = std::get_if<start_search>(&s)) {
        if (window_of(search->window)) {
            start(*search);
        }
    } else if (const auto* stop = std::get_if<ui::stop_search>(&s)) {
        if (window_port* port = window_of(stop->window)) {
            drop_search(stop->window);
            // deliver will now refuse this search's find and so never reach its own
            // set_busy(false); the busy sign has to be taken off here.
            port->set_busy(false);
        }
    } else if (const auto* p = std::get_if<prepare_search>(&s)) {
        if (window_of(p->window)) {
            prepare(*p);
        }
    } else if (const auto* q = std::get_if<ask_user>(&s)) {
        ask(*q);
    } else if (const auto* q = std::get_if<ask_to_save>(&s)) {
        ask(*q);
    } else if (const auto* q = std::get_if<ask_text>(&s)) {
        ask(*q);
    } else if (const auto* c = std::get_if<choose_file>(&s)) {
        choose(*c);
    } else if (const auto* j = std::get_if<read_file>(&s)) {
        read(*j);
    } else if (const auto* j = std::get_if<save_file>(&s)) {
        save(*j);
    } else if (const auto* j = std::get_if<write_file>(&s)) {
        write(*j);
    } else if (const auto* f = std::get_if<read_chosen_file>(&s)) {
        if (window_of(f->window)) {
            read_in_background(*f);
        }
    }
}

// A closed window reads as empty text here and as -1 in selected(), so a handler can ask about any
// control without first checking that its window is open.
std::string session::text(control_id control) const {
    const window_port* port = window_of(control.window);
    return port ? port->text(control_at(control)) : std::string();
}

list_index session::selected(control_id list) const {
    const window_port* port = window_of(list.window);
    return port ? port->selected(control_at(list)) : list_index{-1};
}

std::string session::resource_string(int id) const {
    return fe_.resource_string(id);
}

// Called without a test or a fallback, like show_message, open_url and launch_system_info, so the
// services must supply all four.
local_time session::now() const {
    return services_.now();
}

// A view of separator_, not to be held across settings_changed(), which assigns it anew.
std::string_view session::separator() const {
    return separator_;
}

std::string session::sets_folder() const {
    return services_.sets_folder ? services_.sets_folder() : std::string();
}

} // namespace kwarvex::ui
