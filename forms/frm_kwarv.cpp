/*
 * The main window: two panels in the same place, one for the voltage divider and one for combining
 * two elements, switched by a pair of option buttons. A button press sends the texts of the boxes
 * to a core command, and apply puts the tidied inputs back and shows either a result or a message.
 * A timer drives the rest: each tick updates the clock, copies the choices from the two lists, and
 * relabels and redraws the combination panel when they have changed. Calculations use the choices
 * copied by the last tick, so they agree with the labels on screen. The About window is made at
 * start and again after it has been closed.
 */
#include "forms/frm_kwarv.hpp"

#include "core/combination.hpp"
#include "core/divider.hpp"
#include "forms/failure_text.hpp"
#include "forms/frm_about.hpp"
#include "forms/layout.hpp"
#include "resources/resources.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <array>

namespace kwarvex {

// What the combination panel shows for one kind of connection and element. The type is outside the
// unnamed namespace because the window's members point to rows of it.
struct combination_row {
    combination which;
    // A resource id, not a picture; show_pictures loads the drawing when it is needed.
    int bitmap;
    // In the order of the boxes: first element, second element, result.
    std::array<const char*, 3> names;
    const char* prefix; // beside each box, before the unit
    const char* unit;
};

namespace {


using enum connection_kind;
using enum element_kind;

// All six pairings of two connections and three elements. Rows are found by their combination, so
// their order is free, but the table has to stay in place, since the window remembers rows by
// address.
const std::array<combination_row, 6> combination_rows{{
    {{series, inductors}, res::bitmap_series_inductors, {"L1", "L2", "Lx"}, "", "mH"},
    {{series, capacitors}, res::bitmap_series_capacitors, {"C1", "C2", "Cx"}, "μ", "F"},
    {{series, resistors}, res::bitmap_series_resistors, {"R1", "R2", "Rx"}, "Ω", ""},
    {{parallel, inductors}, res::bitmap_parallel_inductors, {"L1", "L2", "Lx"}, "", "mH"},
    {{parallel, capacitors}, res::bitmap_parallel_capacitors, {"C1", "C2", "Cx"}, "μ", "F"},
    {{parallel, resistors}, res::bitmap_parallel_resistors, {"R1", "R2", "Rx"}, "Ω", ""},
}};

// Null when there is no combination, as when one of the lists has nothing chosen yet.
const combination_row* row_for(std::optional<combination> c) {
    for (const combination_row& row : combination_rows) {
        if (c && row.which == *c) {
            return &row;
        }
    }
    return nullptr;
}

// Twice a second, so that a slightly late tick does not make the clock skip a second. It is also
// the longest a new choice in the lists normally waits before the panel follows.
constexpr int tick_ms = 500;
// "mH" needs a pixel more than the 255 twips the classic layout gave its unit labels.
constexpr int unit_width = 300;

// Input boxes are right-aligned, as the classic layout has them; a screen reader names
// each after its caption.
QLineEdit* make_box(QWidget* parent, const char* name, QRect geometry, const QString& tooltip,
                    const QString& accessible_name) {
    auto* box = make<QLineEdit>(parent, name, geometry);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setToolTip(tooltip);
    box->setAccessibleName(accessible_name);
    return box;
}

result_box* make_result_box(QWidget* parent, const char* name, QRect geometry,
                            const QString& tooltip, const QString& accessible_name) {
    // Built directly instead of through make, because its constructor takes the tooltip as well;
    // name and geometry are then set by hand.
    auto* box = new result_box(parent, tooltip);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(geometry);
    box->setAccessibleName(accessible_name);
    return box;
}

// Names of the combination boxes until a row gives them theirs.
const std::array<QString, 3> element_box_names{QStringLiteral("Pierwszy element"),
                                               QStringLiteral("Drugi element"),
                                               QStringLiteral("Wynik")};

// The unit symbols were drawn with the Symbol font; here they are plain Ω and μ.
QLabel* make_symbol_label(QWidget* parent, const char* name, QRect geometry, qreal points,
                          const QString& text = {}) {
    auto* label = make_label(parent, name, geometry, text);
    label->setFont(dialog_font(points));
    return label;
}

QWidget* make_panel(QWidget* parent, const char* name) {
    // Both panels get this same rectangle, so exactly one of them should be visible at a time.
    auto* panel = make<QWidget>(parent, name, twips_rect(0, 480, 5295, 2895));
    panel->setBackgroundRole(QPalette::Window);
    panel->setForegroundRole(QPalette::WindowText);
    panel->setAutoFillBackground(true);
    return panel;
}

QFrame* make_frame(QWidget* parent, const char* name, QRect geometry) {
    auto* frame = make<QFrame>(parent, name, geometry);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return frame;
}

QPushButton* make_button(QWidget* parent, const char* name, QRect geometry, const QString& text) {
    auto* button = make<QPushButton>(parent, name, geometry);
    button->setText(text);
    button->setAutoDefault(false);
    return button;
}

} // namespace

frm_kwarv::frm_kwarv(window_services services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("frm_kwarv"));
    setWindowTitle(QStringLiteral("Kwarvex "));
    // Sizable and minimisable, never maximised: the layout is drawn for one size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(dialog_font());
    // start_up clicks, fills and focuses the widgets, so they all have to exist by then.
    build_layout();
    start_up();
}

frm_kwarv::~frm_kwarv() = default;

// Creates every widget and connection but leaves the starting state to start_up. Positions are in
// twips, as the classic layout gave them, and the object names are set along the way. The timer is
// created here and not yet started.
void frm_kwarv::build_layout() {
    auto* plik = menuBar()->addMenu(QStringLiteral("&Plik"));
    plik->setObjectName(QStringLiteral("mnu_plik"));
    QAction* end = plik->addAction(QStringLiteral("&Koniec"));
    end->setObjectName(QStringLiteral("mnu_end"));
    // Goes through close, so the menu ends in closeEvent just like the button in the title bar.
    connect(end, &QAction::triggered, this, &QWidget::close);
    QAction* about = menuBar()->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("mnu_about"));
    connect(about, &QAction::triggered, this, &frm_kwarv::show_about_window);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twips(5340), twips(3480));
    setCentralWidget(client);

    // 105 pixels are a few short of this style's radio mark and caption; it may reach to
    // the next option.
    opt_dz = make<QRadioButton>(client, "opt_dz", twips_rect(120, 0, 1680, 375));
    opt_dz->setText(QStringLiteral("Dzielnik napięcia"));
    opt_po = make<QRadioButton>(client, "opt_po", twips_rect(1800, 0, 1935, 375));
    godzina = make_label(client, "godzina", twips_rect(3840, 0, 1455, 495));
    godzina->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    godzina->setFont(courier_font(12));
    set_text_colour(godzina, QColor(0, 0, 255));
    // The panels follow the checked option however it was checked: mouse, keyboard, a
    // screen reader's action or code. Only the checked option is a Tab stop, as in any
    // group of option buttons.
    for (QRadioButton* option : {opt_dz, opt_po}) {
        // Each switch fires this twice, once for the option losing the mark and once for the one
        // gaining it. Both adjust their focus policy, but only the gaining one chooses the panel.
        connect(option, &QRadioButton::toggled, this, [this, option](bool checked) {
            option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            if (checked) {
                show_panel(option == opt_dz);
            }
        });
    }

    pic_dz = make_panel(client, "pic_dz");
    img_dz = make_label(pic_dz, "img_dz", twips_rect(120, 0, 2925, 2880), {},
                        QStringLiteral("Schemat dzielnika połączeń"));
    auto* fme_valued = make_frame(pic_dz, "fme_valued", twips_rect(3120, 0, 2175, 2895));
    make_label(fme_valued, "lbl_uin", twips_rect(240, 255, 375, 255), QStringLiteral("Uin"),
               QStringLiteral("Napięcie wejściowe"));
    txt_uin = make_box(fme_valued, "txt_uin", twips_rect(720, 240, 735, 285),
                       QStringLiteral("Napięcie wejściowe"), QStringLiteral("Uin"));
    make_label(fme_valued, "lbl_V2", twips_rect(1500, 255, 375, 255), QStringLiteral("V"));
    make_label(fme_valued, "lbl_uout", twips_rect(240, 620, 375, 255), QStringLiteral("Uout"),
               QStringLiteral("Napięcie wyjściowe"));
    txt_uout = make_box(fme_valued, "txt_uout", twips_rect(720, 600, 735, 285),
                        QStringLiteral("Napięcie wyjściowe"), QStringLiteral("Uout"));
    make_label(fme_valued, "lbl_V1", twips_rect(1500, 620, 375, 255), QStringLiteral("V"));
    make_label(fme_valued, "lbl_R1", twips_rect(240, 980, 375, 255), QStringLiteral("R1"),
               QStringLiteral("Wartość R1"));
    txt_R1 = make_box(fme_valued, "txt_R1", twips_rect(720, 960, 735, 285),
                      QStringLiteral("Wartośc R1"), QStringLiteral("R1"));
    make_symbol_label(fme_valued, "lbl_om1", twips_rect(1500, 980, 255, 255), 9,
                      QStringLiteral("Ω"));
    new etched_line(fme_valued, QStringLiteral("Line1"), 120, 2040, 1440, layout_colour::of(QColor(Qt::white)),
                    layout_colour::of(QPalette::WindowText));
    make_label(fme_valued, "lbl_R2", twips_rect(240, 1700, 375, 255), QStringLiteral("R2"),
               QStringLiteral("Wartość R2"));
    txt_R2 = make_result_box(fme_valued, "txt_R2", twips_rect(720, 1680, 735, 285),
                             QStringLiteral("Wartość R2"), QStringLiteral("R2"));
    make_symbol_label(fme_valued, "lbl_om2", twips_rect(1500, 1680, 255, 255), 9,
                      QStringLiteral("Ω"));
    cmd_obliczdz = make_button(fme_valued, "cmd_obliczdz", twips_rect(120, 2400, 855, 375),
                               QStringLiteral("&Oblicz"));
    cmd_cleardz = make_button(fme_valued, "cmd_cleardz", twips_rect(1200, 2400, 855, 375),
                              QStringLiteral("&Kasuj"));
    cmd_cleardz->setToolTip(QStringLiteral("Kasuj"));
    connect(cmd_obliczdz, &QPushButton::clicked, this, &frm_kwarv::apply_divider);
    // Empties the inputs and the result together, so no old R2 is left beside empty boxes.
    connect(cmd_cleardz, &QPushButton::clicked, this, [this] {
        for (QLineEdit* box : {txt_uin, txt_uout, txt_R1}) {
            box->clear();
        }
        txt_R2->show_value({});
    });

    pic_po = make_panel(client, "pic_po");
    auto* lbl_wybierz0 = make_label(pic_po, "lbl_wybierz", twips_rect(360, 0, 1935, 255),
                                    QStringLiteral("Rodzaj połączenia:"));
    // Both captions carry the same object name; this property tells them apart, 0 for the
    // connection and 1 for the elements.
    lbl_wybierz0->setProperty("index", 0);
    cmb_pol = make<QComboBox>(pic_po, "cmb_pol", twips_rect(360, 240, 1935, 315));
    cmb_pol->setToolTip(QStringLiteral("Wybierz rodzaj połączenia"));
    auto* lbl_wybierz1 = make_label(pic_po, "lbl_wybierz", twips_rect(2760, 0, 2535, 255),
                                    QStringLiteral("Rodzaj łączonych elementów:"));
    lbl_wybierz1->setProperty("index", 1);
    cmb_elem = make<QComboBox>(pic_po, "cmb_elem", twips_rect(2760, 240, 1935, 315));
    cmb_elem->setToolTip(QStringLiteral("Wybierz rodza łączonych elementów"));
    pic_polaczenia = make_label(pic_po, "pic_polaczenia", twips_rect(120, 960, 2415, 1815), {},
                                QStringLiteral("Schemat połączenie elementów"));
    pic_polaczenia->setBackgroundRole(QPalette::Button);
    pic_polaczenia->setAutoFillBackground(true);
    // Owned by the picture, but it drives the clock too, so it has to run whichever panel is
    // visible.
    Timer1 = new QTimer(pic_polaczenia);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(tick_ms);
    connect(Timer1, &QTimer::timeout, this, &frm_kwarv::tick);

    auto* fme_valuep = make_frame(pic_po, "fme_valuep", twips_rect(2880, 720, 2175, 1935));
    // The three label arrays use index 0 and 1 for the elements and 2 for the result. Their texts
    // stay empty until refresh_combination_panel has a row to take them from.
    lbl_p[0] = make_label(fme_valuep, "lbl_p1", twips_rect(240, 260, 375, 255));
    txt_p1 = make_box(fme_valuep, "txt_p1", twips_rect(720, 240, 735, 285), {},
                      element_box_names[0]);
    lbl_f[0] = make_symbol_label(fme_valuep, "lbl_f1", twips_rect(1560, 240, 135, 255), 8.25);
    lbl_j[0] = make_label(fme_valuep, "lbl_j1", twips_rect(1680, 260, unit_width, 255));
    lbl_p[1] = make_label(fme_valuep, "lbl_p2", twips_rect(240, 620, 375, 255));
    txt_p2 = make_box(fme_valuep, "txt_p2", twips_rect(720, 600, 735, 285), {},
                      element_box_names[1]);
    lbl_f[1] = make_symbol_label(fme_valuep, "lbl_f2", twips_rect(1560, 600, 135, 255), 8.25);
    lbl_j[1] = make_label(fme_valuep, "lbl_j2", twips_rect(1680, 620, unit_width, 255));
    new etched_line(fme_valuep, QStringLiteral("Line2"), 120, 2040, 960, layout_colour::of(QPalette::Base),
                    layout_colour::of(QPalette::WindowText));
    lbl_p[2] = make_label(fme_valuep, "lbl_p3", twips_rect(240, 1100, 375, 255));
    txt_p3 = make_result_box(fme_valuep, "txt_p3", twips_rect(720, 1080, 735, 285), {},
                             element_box_names[2]);
    lbl_f[2] = make_symbol_label(fme_valuep, "lbl_f3", twips_rect(1560, 1090, 135, 255), 8.25);
    lbl_j[2] = make_label(fme_valuep, "lbl_j3", twips_rect(1680, 1100, unit_width, 255));
    cmd_obliczp = make_button(fme_valuep, "cmd_obliczp", twips_rect(120, 1440, 855, 375),
                              QStringLiteral("&Oblicz"));
    cmd_clearp = make_button(fme_valuep, "cmd_clearp", twips_rect(1200, 1440, 855, 375),
                             QStringLiteral("&Kasuj"));
    connect(cmd_obliczp, &QPushButton::clicked, this, &frm_kwarv::apply_combination);
    // Clears the numbers and leaves the two lists alone, so the next calculation is for the same
    // kind of connection.
    connect(cmd_clearp, &QPushButton::clicked, this, [this] {
        for (QLineEdit* box : {txt_p1, txt_p2}) {
            box->clear();
        }
        txt_p3->show_value({});
    });

    // One chain through both panels, with the option buttons at the end. Widgets on the hidden
    // panel are passed over by Tab, so each panel behaves as if it had its own order.
    QWidget* order[] = {txt_uin,    txt_uout, txt_R1, cmd_obliczdz, cmd_cleardz,
                        cmb_pol,    cmb_elem, txt_p1, txt_p2,       cmd_obliczp,
                        cmd_clearp, opt_dz,   opt_po};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    // The client area is exactly the layout's; the menu bar sits above it.
    resize(client->width(), client->height() + menuBar()->sizeHint().height());
}

// Sets the state the user first sees. The order counts: focus policies before the click, list
// items before clearing the selection, and the timer last.
void frm_kwarv::start_up() {
    setWindowIcon(res::load_icon(res::icon_omega));
    // Draws the divider's schematic now, so it does not have to wait for the first tick.
    show_pictures(devicePixelRatioF());
    pic_dz->setVisible(true);
    pic_po->setVisible(false);
    // Made hidden at this point, so the first opening finds it ready.
    create_about_window();
    opt_po->setText(QStringLiteral("Łączenie elementów"));
    // Has to come before the click below: the toggled handler then gives the checked option its
    // Tab stop, which these lines would otherwise take away again.
    opt_dz->setFocusPolicy(Qt::ClickFocus);
    opt_po->setFocusPolicy(Qt::ClickFocus);
    opt_dz->click();
    cmb_pol->addItems({QStringLiteral("szeregowe"), QStringLiteral("równoległe")});
    cmb_elem->addItems(
        {QStringLiteral("cewki"), QStringLiteral("kondensatory"), QStringLiteral("rezystory")});
    // Adding items to an empty combo box selects the first of them. Index -1 undoes that, so the
    // panel starts with no combination until the user picks from both lists.
    cmb_pol->setCurrentIndex(-1);
    cmb_elem->setCurrentIndex(-1);
    txt_uin->setFocus();
    Timer1->start();
}

void frm_kwarv::show_panel(bool divider) {
    pic_dz->setVisible(divider);
    pic_po->setVisible(!divider);
}

// The command receives the raw texts and the separator, and does the reading and checking itself.
// The boxes handed to apply are in the same order as the texts given to the command.
void frm_kwarv::apply_divider() {
    const divider_outcome o =
        divider_command(txt_uin->text().toStdString(), txt_uout->text().toStdString(),
                        txt_R1->text().toStdString(), services_.decimal_separator.toStdString());
    apply({txt_uin, txt_uout, txt_R1}, o.inputs, txt_R2, o.out);
}

// Takes the choices stored by the last tick and not the lists' current ones. If the user changes a
// list and presses the button at once, the calculation still matches the names and units shown
// beside the boxes.
void frm_kwarv::apply_combination() {
    const combination_outcome o =
        combination_command(txt_p1->text().toStdString(), txt_p2->text().toStdString(),
                            combination_at(sel_pol, sel_elem),
                            services_.decimal_separator.toStdString());
    apply({txt_p1, txt_p2}, o.inputs, txt_p3, o.out);
}

// The normalised inputs go back first, whatever the outcome.
void frm_kwarv::apply(std::initializer_list<QLineEdit*> boxes, std::span<const std::string> texts,
                      result_box* result, const outcome& out) {
    auto text = texts.begin();
    for (QLineEdit* box : boxes) {
        box->setText(QString::fromStdString(*text++));
        box->setCursorPosition(0); // a long entry reads from its first digit, not its last
    }
    // The type is written with its namespace because the parameter result hides it. Only this
    // branch writes to the result box; after a warning or a failure the earlier result stays
    // there.
    if (const auto* r = std::get_if<kwarvex::result>(&out)) {
        result->show_value(QString::fromStdString(r->text));
    } else if (const auto* w = std::get_if<warning>(&out)) {
        warn(QString::fromUtf8(w->message.data(), static_cast<qsizetype>(w->message.size())));
    } else if (const auto* f = std::get_if<failure>(&out)) {
        show_failure(*f);
    }
}

void frm_kwarv::show_failure(const failure& f) {
    QString label;
    // The enumerators p1, p2 and p3 have to follow one another, since their distance from p1 is
    // the label's index: p2 gives 1. The caption is read from the screen, so the message can say
    // "C2" where the user sees C2.
    if (f.where == box::p1 || f.where == box::p2 || f.where == box::p3) {
        label = lbl_p[static_cast<int>(f.where) - static_cast<int>(box::p1)]->text();
    }
    warn(failure_text(f, services_.decimal_separator, label));
}

void frm_kwarv::warn(const QString& text) {
    services_.show_message(this, QMessageBox::Warning, QStringLiteral("Błąd"), text);
}

void frm_kwarv::tick() {
    // Read once, so the time and the date in the tooltip belong to the same moment, even at
    // midnight.
    const QDateTime now = services_.now();
    godzina->setText(now.toString(QStringLiteral("HH:mm:ss")));
    godzina->setToolTip(QStringLiteral("Dzisiaj jest ") +
                        now.toString(QStringLiteral("dd-MM-yyyy")));
    // An empty selection has index -1, which combination_at receives like any other. Both members
    // are set before the refresh and are also what apply_combination uses later.
    sel_elem = static_cast<list_index>(cmb_elem->currentIndex());
    sel_pol = static_cast<list_index>(cmb_pol->currentIndex());
    refresh_combination_panel(sel_pol, sel_elem);
}

void frm_kwarv::refresh_combination_panel(list_index pol, list_index elem) {
    const combination_row* row = row_for(combination_at(pol, elem));
    // Without a row the earlier names, units and picture stay as they are. Comparing addresses is
    // enough, because every row comes from the one static table, and it spares resetting the
    // labels at each tick.
    if (row && row != shown_row_) {
        shown_row_ = row;
        QLineEdit* boxes[] = {txt_p1, txt_p2, txt_p3};
        for (std::size_t i = 0; i < 3; ++i) {
            const QString name = QString::fromUtf8(row->names[i]);
            lbl_p[i]->setText(name);
            lbl_j[i]->setText(QString::fromUtf8(row->unit));
            lbl_f[i]->setText(QString::fromUtf8(row->prefix));
            boxes[i]->setAccessibleName(name);
        }
    }
    // Called even if the row is the same, because the tick is also how a change of pixel ratio
    // gets noticed.
    show_pictures(devicePixelRatioF());
}

// A schematic is drawn from its vector master only when what it depends on changed: the
// chosen row, or the pixel ratio (the window moved to another screen).
void frm_kwarv::show_pictures(qreal ratio) {
    // Exact comparison is fine here: the stored value is a copy of an earlier ratio, not the
    // outcome of a calculation.
    if (ratio != img_dz_ratio_) {
        img_dz->setPixmap(res::load_bitmap(res::bitmap_divider, ratio));
        img_dz_ratio_ = ratio;
    }
    // shown_row_ is what the labels say and drawn_row_ what the picture shows. They differ between
    // a new choice and its drawing, and either that or a new ratio causes one redraw.
    if (shown_row_ && (shown_row_ != drawn_row_ || ratio != drawn_ratio_)) {
        pic_polaczenia->setPixmap(res::load_bitmap(shown_row_->bitmap, ratio));
        drawn_row_ = shown_row_;
        drawn_ratio_ = ratio;
    }
}

void frm_kwarv::create_about_window() {
    // The main window is its owner, so an About window that was never closed is destroyed together
    // with it.
    about_ = new frm_about(services_, this);
}

// Shown as it is when it exists; loaded anew only after it was closed.
void frm_kwarv::show_about_window() {
    // The window deletes itself on closing, so about_ has to read as null from then on; this test
    // depends on it.
    if (!about_) {
        create_about_window();
    }
    // Placed only when hidden, so a window that is already open stays where the user has moved it.
    if (!about_->isVisible()) {
        place_beside(about_);
    }
    about_->show();
    // show does nothing for a window that is already visible, so one lying behind others is
    // brought forward and given the focus here.
    about_->raise();
    about_->activateWindow();
}

// Beside the main window, right or else left, where the screen has room; otherwise
// wherever the desktop puts a dialog.
void frm_kwarv::place_beside(QWidget* window) const {
    const QRect screen = this->screen()->availableGeometry();
    // The frame is included, so the new window lines up with the top of the title bar and not with
    // the contents.
    const QRect main = frameGeometry();
    constexpr int gap = 8;
    // QRect::right() is the last pixel inside, hence the + 1. A main window at 100 and 400 wide
    // ends at pixel 499, so the right-hand place starts at 508. A window 360 wide would start at
    // -268 on the left, which a screen beginning at 0 does not contain, so it would not be moved
    // there.
    for (const int left : {main.right() + 1 + gap, main.left() - gap - window->width()}) {
        const QRect place(QPoint(left, main.top()), window->size());
        if (screen.contains(place)) {
            window->move(place.topLeft());
            return;
        }
    }
}

void frm_kwarv::close_about_window() {
    if (about_) {
        about_->close();
    }
}

void frm_kwarv::closeEvent(QCloseEvent* event) {
    // About is closed first, so it does not stay on the screen after the main window has gone. The
    // close is then accepted without a question, as there is nothing to save.
    close_about_window();
    event->accept();
}

} // namespace kwarvex
