#include "ui/contract.hpp"

namespace kwarvex::ui {
namespace {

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
    run(f.on_open, {w, {}});
    if (f.ticks.interval_ms > 0) {
        port.start_timer(f.ticks);
    }
}

void session::perform(action a, control_id from) {
    run(a, {from.window, from});
}

void session::perform(window_id w, action a) {
    run(a, {w, {}});
}

void session::run(action a, const source& from) {
    apply(ui::perform(a, state_, *this, from), from.window);
}

bool session::copy_key(control_id box, bool shift, bool has_selection) {
    const std::optional<action> a = ui::copy_key(shift, has_selection);
    if (a) {
        perform(*a, box);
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
        if (window_port* port = fe_.window(c->control.window)) {
            apply_change(*port, *c);
        }
    } else if (const auto* l = std::get_if<list_items>(&s)) {
        if (window_port* port = fe_.window(l->control.window)) {
            port->set_items(control_at(l->control), l->items);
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
        if (window_port* port = fe_.window(menu->control.window)) {
            if (const auto chosen = port->pop_up_menu(control_at(menu->control), menu->entries)) {
                perform(*chosen, menu->control);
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

std::string session::text(control_id control) const {
    window_port* port = fe_.window(control.window);
    return port ? port->text(control_at(control)) : std::string();
}

list_index session::selected(control_id list) const {
    window_port* port = fe_.window(list.window);
    return port ? port->selected(control_at(list)) : list_index{-1};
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
