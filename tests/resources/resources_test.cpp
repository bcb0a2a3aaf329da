/*
 * Checks the program's pictures, icons and strings through the loaders in resources.hpp, then
 * installs the built program and inspects the files that result. The loaders are tested by size
 * and pixel ratio, by the colours of chosen pixels, by exact text and by their answer to ids they
 * don't know. The install test uses no loader: it runs CMake on the build folder and reads what
 * lands in a temporary prefix. The tests share no state, so their order doesn't matter.
 */
#include "resources/resources.hpp"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace kwarvex::res;

class resources_test : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the next by the suffix _data: it runs first to fill the table,
    // and the test then runs once for each row.
    void pictures_have_their_size_at_every_ratio_data();
    void pictures_have_their_size_at_every_ratio();
    void drawings_are_black_on_dialog_grey();
    void icon_is_a_yellow_omega_on_black();
    void strings();
    void unknown_ids_are_empty_with_a_warning();
    void install_tree_is_complete();
};

void resources_test::pictures_have_their_size_at_every_ratio_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    const QList<QPair<int, QSize>> pictures{
        {icon_program, {32, 32}},
        {icon_omega, {32, 32}},
        {bitmap_divider, {191, 185}},
        {bitmap_series_resistors, {151, 131}},
        {bitmap_parallel_resistors, {151, 131}},
        {bitmap_series_capacitors, {151, 131}},
        {bitmap_parallel_capacitors, {151, 131}},
        {bitmap_series_inductors, {151, 131}},
        {bitmap_parallel_inductors, {151, 131}},
        {bitmap_feedback_lower, {240, 160}},
        {bitmap_feedback_upper, {240, 160}},
    };
    for (const auto& [id, size] : pictures) {
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            QTest::addRow("%d@%.1f", id, ratio) << id << size << ratio;
        }
    }
}

void resources_test::pictures_have_their_size_at_every_ratio() {
    QFETCH(int, id);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    // Icon ids lie below bitmap_divider, so the id alone picks the loader; an icon numbered above
    // it would be sent to load_bitmap() and fail.
    const QPixmap pixmap =
        id < bitmap_divider ? load_icon(id).pixmap(size, ratio) : load_bitmap(id, ratio);
    // Odd sizes don't scale evenly at 1.5: 191 by 185 becomes 286.5 by 277.5, which QSize rounds
    // to 287 by 278. Divided by 1.5 again that is about 191.3 by 185.3, so the size has to be
    // rounded before it is compared.
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
    QCOMPARE(pixmap.size(), size * ratio);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(nominal_size(id), size);

    // Looking at them: KWARVEX_RENDER_DIR=/some/dir writes every picture as PNG.
    if (const QString dir = qEnvironmentVariable("KWARVEX_RENDER_DIR"); !dir.isEmpty()) {
        // The folder must exist already, since save() creates none, and a failed write fails the
        // row.
        QVERIFY(pixmap.save(QStringLiteral("%1/%2@%3x.png").arg(dir).arg(id).arg(ratio)));
    }
}

void resources_test::drawings_are_black_on_dialog_grey() {
    // Counts through the ids, so the bitmaps must be numbered without gaps: a missing one would
    // load as a null image and fail at the first pixel.
    for (int id = bitmap_divider; id <= bitmap_feedback_upper; ++id) {
        const QImage image = load_bitmap(id, 2.0).toImage();
        QCOMPARE(image.pixelColor(1, 1), QColor(0xC0, 0xC0, 0xC0));
        qsizetype black = 0; // antialiased edges count when they are nearly black
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                black += qGray(image.pixel(x, y)) < 64;
            }
        }
        // Wires, symbols and names: a clear share of the picture (the two coils' thin arcs
        // are the least, 1 %), but far from all of it.
        QVERIFY2(black > image.width() * image.height() / 200, qPrintable(QString::number(id)));
        // For a picture of 151 by 131, drawn here at 302 by 262, the two bounds ask for more than
        // 395 and fewer than 19781 black pixels.
        QVERIFY2(black < image.width() * image.height() / 4, qPrintable(QString::number(id)));
    }
}

void resources_test::icon_is_a_yellow_omega_on_black() {
    // At ratio 1.0 the coordinates below are the icon's own pixels. The colours are compared
    // exactly, so these points must stay clear of antialiased edges if the drawing is changed.
    const QImage image = load_icon(icon_omega).pixmap(QSize(32, 32), 1.0).toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(16, 16), QColor(Qt::black)); // inside the omega's bowl
    QCOMPARE(image.pixelColor(6, 14), QColor(Qt::yellow)); // its left side
    QCOMPARE(image.pixelColor(8, 26), QColor(Qt::yellow)); // its left foot
}

void resources_test::strings() {
    QCOMPARE(load_string(string_program), QStringLiteral("Kwarvex v1.00PL"));
    QCOMPARE(load_string(string_copyright),
             QStringLiteral("Copyright © 2000 Autorzy programu Kwarvex"));
    QCOMPARE(load_string(string_rights),
             QStringLiteral("Wszelkie prawa zastrzeżone. Program jest freeware."));
}

void resources_test::unknown_ids_are_empty_with_a_warning() {
    // Each expected warning is announced before the call that causes it, and the test also fails
    // if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, "kwarvex: no bitmap 310");
    QVERIFY(load_bitmap(310).isNull());
    QTest::ignoreMessage(QtWarningMsg, "kwarvex: no bitmap 101");
    // A valid id of the other kind counts as unknown: an icon's id gives no bitmap, and below, a
    // bitmap's id gives no icon.
    QVERIFY(load_bitmap(icon_omega).isNull());
    QTest::ignoreMessage(QtWarningMsg, "kwarvex: no icon 301");
    QVERIFY(load_icon(bitmap_divider).isNull());
    QTest::ignoreMessage(QtWarningMsg, "kwarvex: no icon -1");
    QVERIFY(load_icon(-1).isNull());
    QTest::ignoreMessage(QtWarningMsg, "kwarvex: no string 204");
    QVERIFY(load_string(204).isNull());
    // QSize counts 0 by 0 as valid, so an unknown id has to give a negative side, as a default
    // QSize has.
    QVERIFY(!nominal_size(0).isValid());
}

// A file that can't be opened reads as empty bytes, the same as an empty file.
static QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void resources_test::install_tree_is_complete() {
    // The installed tree goes with this object at the end of the test, so nothing is left on the
    // system.
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QProcess install;
    install.start(QStringLiteral(CMAKE_COMMAND),
                  {"--install", KWARVEX_BUILD_DIR, "--prefix", prefix.path()});
    // Also false when CMake can't be started, not only after the 60 seconds have passed.
    QVERIFY(install.waitForFinished(60000));
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

    const QString app = QStringLiteral(KWARVEX_APP_ID);
    const QDir root(prefix.path());
    const QString svg = root.filePath("share/icons/hicolor/scalable/apps/" + app + ".svg");
    const QString png = root.filePath("share/icons/hicolor/32x32/apps/" + app + ".png");
    const QString desktop = root.filePath("share/applications/" + app + ".desktop");
    for (const QString& file : {root.filePath("bin/kwarv"), svg, png, desktop,
                                root.filePath("share/metainfo/" + app + ".metainfo.xml")}) {
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    }
    QVERIFY(QFileInfo(root.filePath("bin/kwarv")).isExecutable());

    // The menu entry shows the very drawing the windows carry.
    QSettings entry(desktop, QSettings::IniFormat);
    // The INI reader takes the section name as the first part of the key, so [Desktop Entry] is
    // read as "Desktop Entry/".
    QCOMPARE(entry.value("Desktop Entry/Icon").toString(), app);
    QCOMPARE(entry.value("Desktop Entry/Exec").toString(), QStringLiteral("kwarv"));
    QCOMPARE(read_all(svg), read_all(KWARVEX_SOURCE_DIR "/resources/icons/kwarvex.svg"));
    const QImage small(png);
    QCOMPARE(small.size(), QSize(32, 32));
    // colorCount() is 0 for an image without a colour table, so the first half demands a palette
    // and the second limits it to 16 colours.
    QVERIFY(small.colorCount() > 0 && small.colorCount() <= 16);
}

QTEST_MAIN(resources_test)
#include "resources_test.moc"
