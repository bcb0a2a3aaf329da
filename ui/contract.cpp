#include "ui/contract.hpp"

#include <cstdlib>

namespace kwarvex::ui {
namespace {

// Every name here comes from the tables; a test checks each one the behaviour writes.
const control& in(window_id w, std::string_view name, int index) {
    const control* c = find_control(form_of(w), name, index);
    if (!c) {
        std::abort();
    }
    return *c;
}

void apply_change(window_port& port, const change& c) {
    const control& at = in(c.window, c.control, c.index);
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
    }
}

} // namespace

session::session(front_end& fe, services s) : fe_(fe), services_(std::move(s)) {}

void session::start() {
    if (window_port* main = fe_.window(window_id::main)) {
        opened(window_id::main, *main);
    }
}

void session::opened(window_id w, window_port& port) {
    const form& f = form_of(w);
    apply(ui::perform(f.on_open, state_, *this, {w, {}, -1}), w);
    if (f.ticks.interval_ms > 0) {
        port.start_timer(f.ticks);
    }
}

void session::perform(window_id w, action a, std::string_view control, int index) {
    apply(ui::perform(a, state_, *this, {w, control, index}), w);
}

bool session::copy_key(std::string_view box, bool shift, bool has_selection) {
    const std::optional<action> a = ui::copy_key(shift, has_selection);
    if (a) {
        perform(window_id::main, *a, box);
    }
    return a.has_value();
}

void session::apply(const effect& e, window_id w) {
    for (const step& s : e.steps) {
        apply_step(s, w);
    }
}

void session::apply_step(const step& s, window_id w) {
    if (const auto* c = std::get_if<change>(&s)) {
        if (window_port* port = fe_.window(c->window)) {
            apply_change(*port, *c);
        }
    } else if (const auto* l = std::get_if<list_items>(&s)) {
        if (window_port* port = fe_.window(l->window)) {
            port->set_items(in(l->window, l->control, -1), l->items);
        }
    } else if (const auto* o = std::get_if<open_window>(&s)) {
        window_port* port = fe_.window(o->window);
        if (o->create || !port) {
            port = &fe_.create_window(o->window);
            opened(o->window, *port);
        }
        if (o->place_beside) {
            port->place_beside_owner();
        }
        if (o->show) {
            port->show_window();
        }
    } else if (const auto* z = std::get_if<size_window>(&s)) {
        if (window_port* port = fe_.window(z->window)) {
            port->set_client_size(z->width, z->height);
        }
    } else if (const auto* c = std::get_if<close_window>(&s)) {
        if (window_port* port = fe_.window(c->window)) {
            port->close_window();
        }
    } else if (const auto* m = std::get_if<show_message>(&s)) {
        if (window_port* port = fe_.window(m->over)) {
            port->show_message(m->shown);
        }
    } else if (const auto* t = std::get_if<copy_text>(&s)) {
        if (window_port* port = fe_.window(w)) {
            port->put_on_clipboard(t->text);
        }
    } else if (const auto* menu = std::get_if<pop_up_menu>(&s)) {
        if (window_port* port = fe_.window(menu->window)) {
            if (const auto chosen =
                    port->pop_up_menu(in(menu->window, menu->control, -1), menu->entries)) {
                perform(menu->window, *chosen, menu->control);
            }
        }
    } else if (const auto* r = std::get_if<request>(&s)) {
        const bool done = *r == request::open_mail ? services_.open_url(mail_url())
                                                   : services_.launch_system_info();
        if (!done) {
            apply_step(show_message{w, *r == request::open_mail ? mail_failed()
                                                                : system_info_unavailable()},
                       w);
        }
    }
}

std::string session::text(window_id w, std::string_view control, int index) const {
    window_port* port = fe_.window(w);
    return port ? port->text(in(w, control, index)) : std::string();
}

list_index session::selected(std::string_view list) const {
    window_port* port = fe_.window(window_id::main);
    return port ? port->selected(in(window_id::main, list, -1)) : list_index{-1};
}

std::string session::resource_string(int id) const {
    return fe_.resource_string(id);
}

local_time session::now() const {
    return services_.now();
}

std::string_view session::separator() const {
    return services_.decimal_separator;
}

} // namespace kwarvex::ui
