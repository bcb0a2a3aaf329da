// Loaded into a Qt program with LD_PRELOAD by bench/startup.sh, so that the real kwarv and
// the bare window are measured alike, neither built for it. At the first paint of a window
// it prints the time since KWARVEX_LAUNCH_NS (the launcher's wall clock) and the resident
// memory; with KWARVEX_IDLE_SECONDS it then idles that long and prints the CPU it used.
// KWARVEX_CHOOSE=1 first chooses a schematic in Kwarvex, its costliest idle.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <ctime>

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

// Kwarvex with a schematic chosen; in the bare window there is nothing to choose.
void choose_schematic() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* pol = w->findChild<QComboBox*>(QStringLiteral("cmb_pol"));
        auto* elem = w->findChild<QComboBox*>(QStringLiteral("cmb_elem"));
        auto* option = w->findChild<QRadioButton*>(QStringLiteral("opt_po"));
        if (pol && elem && option) {
            pol->setCurrentIndex(1);
            elem->setCurrentIndex(2);
            option->click();
        }
    }
}

class first_paint final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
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
        const int idle_seconds = qEnvironmentVariableIntValue("KWARVEX_IDLE_SECONDS");
        if (idle_seconds == 0) {
            QCoreApplication::quit();
            return;
        }
        if (qEnvironmentVariableIntValue("KWARVEX_CHOOSE") != 0) {
            choose_schematic();
        }
        // The first ticks load fonts and time-zone data once; idling starts after them.
        QTimer::singleShot(warm_up_ms, qApp, [this, idle_seconds] {
            idle_start_ = cpu_seconds();
            QTimer::singleShot(idle_seconds * 1000, qApp, [this, idle_seconds] {
                const double used = cpu_seconds() - idle_start_;
                std::printf("idle_cpu_percent %.3f\n", 100.0 * used / idle_seconds);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        });
    }

    bool seen_ = false;
    double idle_start_ = 0;
};

void install() {
    qApp->installEventFilter(new first_paint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
