// Both windows' tests in one executable. Test function names given on the command line
// go to the test object that has them; the other object is then not run.
#include <QApplication>
#include <QtTest>
#include <memory>
#include <vector>

QObject* make_main_window_test();
QObject* make_about_test();

namespace {

bool has_function(const QObject& test, const char* arg) {
    const QByteArray name = QByteArray(arg).split(':').front() + "()";
    return test.metaObject()->indexOfMethod(name.constData()) >= 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int failures = 0;
    for (auto make : {make_main_window_test, make_about_test}) {
        const std::unique_ptr<QObject> test(make());
        std::vector<char*> args{argv[0]};
        bool named_any = false;
        for (int i = 1; i < argc; ++i) {
            const bool function = argv[i][0] != '-';
            named_any |= function;
            if (!function || has_function(*test, argv[i])) {
                args.push_back(argv[i]);
            }
        }
        if (named_any && args.size() == 1) {
            continue;
        }
        failures += QTest::qExec(test.get(), static_cast<int>(args.size()), args.data());
    }
    return failures == 0 ? 0 : 1;
}
