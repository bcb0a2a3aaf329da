// The floor Kwarvex's start-up is measured against (bench/startup.sh): a separate program
// that links only Qt Widgets, with a fixed 356×232 main window holding a menu bar, 2
// option buttons, 10 labels, 6 line edits, 2 lists, 4 push buttons, a 151×131 picture and
// a clock label set by a 500 ms timer.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Plik"))->addAction(QStringLiteral("&Koniec"));
    window.menuBar()->addAction(QStringLiteral("&About"));
    auto* client = new QWidget(&window);
    client->setFixedSize(356, 232);
    window.setCentralWidget(client);
    new QRadioButton(QStringLiteral("Dzielnik napięcia"), client);
    (new QRadioButton(QStringLiteral("Łączenie elementów"), client))->move(120, 0);
    for (int i = 0; i < 10; ++i) {
        (new QLabel(QStringLiteral("Uin"), client))->setGeometry(200, 30 + 18 * i, 30, 16);
    }
    for (int i = 0; i < 6; ++i) {
        (new QLineEdit(client))->setGeometry(240, 30 + 30 * i, 50, 20);
    }
    for (int i = 0; i < 2; ++i) {
        auto* list = new QComboBox(client);
        list->addItems({QStringLiteral("szeregowe"), QStringLiteral("równoległe")});
        list->setGeometry(10 + 130 * i, 200, 120, 21);
    }
    for (int i = 0; i < 4; ++i) {
        (new QPushButton(QStringLiteral("&Oblicz"), client))->setGeometry(300, 30 + 30 * i, 50, 25);
    }
    QPixmap schematic(151, 131);
    schematic.fill(Qt::lightGray);
    auto* picture = new QLabel(client);
    picture->setPixmap(schematic);
    picture->setGeometry(10, 30, 151, 131);
    auto* clock = new QLabel(client);
    clock->setGeometry(260, 0, 96, 24);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, clock,
                     [clock] { clock->setText(QTime::currentTime().toString()); });
    timer.start(500);
    window.show();
    return QApplication::exec();
}
