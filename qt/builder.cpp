#include "qt/builder.hpp"

#include "qt/widgets.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>

namespace kwarvex {
namespace {

Qt::Alignment to_alignment(ui::align a, Qt::Alignment vertical) {
    switch (a) {
    case ui::align::left:
        return Qt::AlignLeft | vertical;
    case ui::align::centre:
        return Qt::AlignHCenter | vertical;
    case ui::align::right:
        return Qt::AlignRight | vertical;
    }
    return vertical;
}

// Only the checked option of a pair is a Tab stop, as in any group of options.
QWidget* option(const QString& caption, QWidget* parent) {
    auto* b = new QRadioButton(caption, parent);
    b->setFocusPolicy(Qt::ClickFocus);
    QObject::connect(b, &QRadioButton::toggled, b, [b](bool checked) {
        b->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
    return b;
}

QWidget* label(const ui::control& c, const QString& caption, QWidget* parent) {
    auto* l = new QLabel(caption, parent);
    // What a label shows may come from the user or a file: never read as markup.
    l->setTextFormat(Qt::PlainText);
    // Captions of the classic layout sit at the top of their box, as they were drawn.
    l->setAlignment(to_alignment(c.alignment, Qt::AlignTop));
    l->setWordWrap(c.word_wrap); // a Windows static control always wraps
    if (c.sunken) {
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setLineWidth(2);
    }
    return l;
}

QWidget* create(const ui::control& c, QWidget* parent) {
    const QString caption = to_qstring(c.caption);
    switch (c.kind) {
    case ui::control_kind::option:
        return option(caption, parent);
    case ui::control_kind::label:
    case ui::control_kind::picture:
        return label(c, caption, parent);
    case ui::control_kind::text_box: {
        auto* e = new QLineEdit(parent);
        e->setAlignment(to_alignment(c.alignment, Qt::AlignVCenter));
        return e;
    }
    case ui::control_kind::text_area: {
        auto* e = new QPlainTextEdit(parent);
        e->setTabChangesFocus(true);
        return e;
    }
    case ui::control_kind::result_box: {
        auto* r = new result_box(parent, to_qstring(c.tooltip), c.back);
        r->setAlignment(to_alignment(c.alignment, Qt::AlignVCenter));
        return r;
    }
    case ui::control_kind::push_button: {
        auto* b = new QPushButton(caption, parent);
        // Qt makes a dialog's buttons auto-default, as Windows does: Enter presses the
        // focused one, else the default.
        b->setDefault(c.is_default);
        return b;
    }
    case ui::control_kind::drop_down:
        return new QComboBox(parent);
    case ui::control_kind::check_box:
        return new QCheckBox(caption, parent);
    case ui::control_kind::panel:
        return new QWidget(parent);
    case ui::control_kind::frame: {
        auto* f = new QFrame(parent);
        f->setFrameStyle(QFrame::Box | QFrame::Sunken);
        return f;
    }
    case ui::control_kind::separator:
        return new etched_line(parent, c.back, c.fore);
    case ui::control_kind::bands:
        return new band_picture(parent);
    }
    return new QWidget(parent);
}

// A fixed text colour, or a shade of it that reads on the background it sits on (a dark
// palette). The window's palette is the one up to date when it changes; its children
// follow it after.
void set_fixed_text(QWidget* w, ui::colour fore) {
    QPalette p = w->window()->palette();
    const QRgb back = p.color(w->backgroundRole()).rgb() & 0xFFFFFF;
    p.setColor(QPalette::WindowText, QColor::fromRgb(ui::legible(fore.rgb, back)));
    w->setPalette(p);
}

void set_colours(QWidget* w, const ui::control& c) {
    if (c.kind == ui::control_kind::separator || c.kind == ui::control_kind::result_box) {
        return; // they look their colours up as they paint
    }
    if (c.fore.is == ui::colour::kind::fixed) {
        set_fixed_text(w, c.fore);
    } else if (c.fore.is == ui::colour::kind::system) {
        w->setForegroundRole(to_role(c.fore.system));
    }
    if (c.back.is == ui::colour::kind::system) {
        w->setBackgroundRole(to_role(c.back.system));
        w->setAutoFillBackground(true);
    }
}

} // namespace

built_form::built_form(QWidget* client, const ui::form& f)
    : table_(f.controls), widgets_(f.controls.size()) {
    const std::vector<const ui::control*> order = ui::creation_order(f);
    for (const ui::control* made : order) {
        const ui::control& c = *made;
        QWidget* parent = c.parent.empty() ? client : widget(*ui::find_control(f, c.parent));
        QWidget* w = create(c, parent);
        w->setObjectName(to_qstring(c.name));
        if (c.index >= 0) {
            w->setProperty("index", c.index);
        }
        w->setGeometry(to_pixels(c.rect));
        if (c.kind != ui::control_kind::result_box && !c.tooltip.empty()) {
            w->setToolTip(plain_tooltip(to_qstring(c.tooltip)));
        }
        if (!c.accessible_name.empty()) {
            w->setAccessibleName(to_qstring(c.accessible_name));
        }
        // Most controls are in the window's own font and inherit it; setting it on each
        // would resolve it again for every one of them.
        if (const QFont font = to_qfont(c.text_font); font != parent->font()) {
            w->setFont(font);
        }
        set_colours(w, c);
        if (c.pointing_hand) {
            w->setCursor(Qt::PointingHandCursor);
        }
        if (!c.visible) {
            w->setVisible(false);
        }
        w->lower(); // the first made lies on top
        widgets_[static_cast<std::size_t>(made - table_.data())] = {made, w};
    }
    // A box or a list is the buddy of its label: screen readers relate the two, and the
    // label's mnemonic would reach it.
    for (const ui::control& c : f.controls) {
        if (const ui::control* label = ui::label_before(f, c)) {
            if (auto* l = qobject_cast<QLabel*>(widget(*label))) {
                l->setBuddy(widget(c));
            }
        }
    }
    // Tab follows the order the controls were made in, as on Windows.
    QWidget* previous = nullptr;
    for (const ui::control* c : order) {
        if (c->tab >= 0) {
            if (previous) {
                QWidget::setTabOrder(previous, widget(*c));
            }
            previous = widget(*c);
        }
    }
}

void built_form::follow_palette() const {
    for (const auto& [c, w] : widgets_) {
        if (c->fore.is == ui::colour::kind::fixed && c->kind != ui::control_kind::separator &&
            c->kind != ui::control_kind::result_box) {
            set_fixed_text(w, c->fore);
        }
    }
}

QWidget* built_form::widget(const ui::control& c) const {
    const std::less<const ui::control*> before; // a total order, for any two pointers
    if (!before(&c, table_.data()) && before(&c, table_.data() + widgets_.size())) {
        return widgets_[static_cast<std::size_t>(&c - table_.data())].second;
    }
    qFatal("control %.*s is not in this window", static_cast<int>(c.name.size()), c.name.data());
}

const ui::control* built_form::control_of(const QWidget* w) const {
    for (const auto& [entry, widget] : widgets_) {
        if (widget == w) {
            return entry;
        }
    }
    return nullptr;
}

void built_form::wrong_kind(const ui::control& c) {
    qFatal("control %.*s is not of the kind asked for", static_cast<int>(c.name.size()),
           c.name.data());
}

void apply_window(QWidget* window, const ui::form& f) {
    window->setObjectName(to_qstring(f.name));
    window->setWindowTitle(to_qstring(f.caption));
    window->setFont(dialog_font());
    switch (f.frame) {
    case ui::border::sizable_minimize_only:
        // Sizable and minimisable, never maximised: the layout is drawn for one size.
        window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint);
        break;
    case ui::border::fixed_dialog:
        // A fixed dialog of its owner: no minimise or maximise, no task bar entry.
        window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint);
        window->setFixedSize(ui::twips_to_pixels(f.client_width),
                             ui::twips_to_pixels(f.client_height));
        break;
    }
}

void build_menus(QMenuBar* bar, const ui::form& f, const std::function<void(ui::action)>& run) {
    std::vector<std::pair<std::string_view, QMenu*>> menus;
    for (const ui::menu_item& item : f.menus) {
        const bool has_items =
            std::any_of(f.menus.begin(), f.menus.end(),
                        [&](const ui::menu_item& m) { return m.parent == item.name; });
        QAction* action = nullptr;
        if (has_items) {
            QMenu* menu = bar->addMenu(to_qstring(item.caption));
            menu->setObjectName(to_qstring(item.name));
            menus.emplace_back(item.name, menu);
            continue;
        }
        if (item.parent.empty()) {
            action = bar->addAction(to_qstring(item.caption));
        } else {
            const auto parent = std::find_if(menus.begin(), menus.end(),
                                             [&](const auto& m) { return m.first == item.parent; });
            action = parent->second->addAction(to_qstring(item.caption));
        }
        action->setObjectName(to_qstring(item.name));
        const ui::action does = item.does;
        QObject::connect(action, &QAction::triggered, bar, [run, does] { run(does); });
    }
}

} // namespace kwarvex
