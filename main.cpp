#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kwarv"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kwarvex "));
    window.show();
    return QApplication::exec();
}
