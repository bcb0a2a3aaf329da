// Start-up and idle probe, run by bench/startup.sh under Xvfb.
//   startup_probe kwarvex|kwarvex-combination|bare|bare-timer [idle-seconds]
// Opens the main window (or a bare window with as many plain widgets), prints the time
// from KWARVEX_LAUNCH_NS (the launcher's wall clock) to the first paint, then stays
// idle for the given seconds and prints its resident memory and the CPU it used idling.
#include "qt/frm_kwarv.hpp"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

long resident_kb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

constexpr int warm_up_ms = 3000;

class first_paint : public QObject {
public:
    explicit first_paint(int idle_seconds) : idle_seconds_(idle_seconds) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // After this event the backing store is flushed; measure once that is done.
            QTimer::singleShot(0, this, [this] { painted(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void painted() {
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        const long long launch = qEnvironmentVariable("KWARVEX_LAUNCH_NS").toLongLong();
        std::printf("first_paint_ms %.1f\n", static_cast<double>(now - launch) / 1e6);
        std::printf("rss_kb %ld\n", resident_kb());
        std::fflush(stdout);
        if (idle_seconds_ == 0) {
            QCoreApplication::quit();
            return;
        }
        // The first ticks load fonts and time-zone data once; idling starts after them.
        QTimer::singleShot(warm_up_ms, qApp, [this] {
            idle_start_ = cpu_seconds();
            QTimer::singleShot(idle_seconds_ * 1000, qApp, [this] {
                const double used = cpu_seconds() - idle_start_;
                std::printf("idle_cpu_percent %.3f\n", 100.0 * used / idle_seconds_);
                QCoreApplication::quit();
            });
        });
    }

    int idle_seconds_;
    bool seen_ = false;
    double idle_start_ = 0;
};

// A window of the same size with as many plain widgets, and nothing else: the floor. With
// `ticking`, it also wakes every 500 ms as Kwarvex must, and does nothing then.
std::unique_ptr<QMainWindow> bare_window(int widgets, bool ticking) {
    auto window = std::make_unique<QMainWindow>();
    auto* client = new QWidget(window.get());
    window->setCentralWidget(client);
    for (int i = 0; i < widgets; ++i) {
        QWidget* w = i % 2 ? static_cast<QWidget*>(new QLabel(QStringLiteral("Uin"), client))
                           : new QLineEdit(client);
        w->setGeometry(4 + (i % 6) * 58, 4 + (i / 6) * 28, 54, 22);
    }
    window->resize(356, 252);
    if (ticking) {
        auto* timer = new QTimer(window.get());
        QObject::connect(timer, &QTimer::timeout, [] {});
        timer->start(500);
    }
    return window;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool bare = argc > 1 && qstrncmp(argv[1], "bare", 4) == 0;
    const int idle_seconds = argc > 2 ? std::atoi(argv[2]) : 0;
    first_paint probe(idle_seconds);

    std::unique_ptr<QMainWindow> window;
    if (bare) {
        window = bare_window(45, qstrcmp(argv[1], "bare-timer") == 0);
    } else {
        window = std::make_unique<kwarvex::frm_kwarv>(kwarvex::system_services());
        // The costliest idle: a schematic chosen and shown.
        if (qstrcmp(argv[1], "kwarvex-combination") == 0) {
            window->findChild<QComboBox*>(QStringLiteral("cmb_pol"))->setCurrentIndex(1);
            window->findChild<QComboBox*>(QStringLiteral("cmb_elem"))->setCurrentIndex(2);
            window->findChild<QRadioButton*>(QStringLiteral("opt_po"))->click();
        }
    }
    window->installEventFilter(&probe);
    window->show();
    return QApplication::exec();
}
