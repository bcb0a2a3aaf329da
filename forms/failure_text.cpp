/*
 * Turns a failure into one Polish sentence for the user, by naming the box first and then choosing
 * the wording by the reason. The names of the combination boxes are general, so the caller can
 * pass the label seen on screen, which is added in brackets.
 */
#include "forms/failure_text.hpp"

namespace kwarvex {
namespace {

QString box_name(box b, const QString& label) {
    const auto with_label = [&](const QString& name) {
        // With the label "C2" the second element reads "Drugi element (C2)"; without a label the
        // bare name stands.
        return label.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, label);
    };
    switch (b) {
    case box::uin:
        return QStringLiteral("Uin");
    case box::uout:
        return QStringLiteral("Uout");
    case box::r1:
        return QStringLiteral("R1");
    case box::r2:
        return QStringLiteral("R2");
    case box::p1:
        return with_label(QStringLiteral("Pierwszy element"));
    case box::p2:
        return with_label(QStringLiteral("Drugi element"));
    case box::p3:
        return with_label(QStringLiteral("Wynik"));
    }
    return {};
}

QString separator_name(const QString& separator) {
    if (separator == QLatin1String(",")) {
        return QStringLiteral("przecinek");
    }
    if (separator == QLatin1String(".")) {
        return QStringLiteral("kropka");
    }
    // Any other separator has no word here and is quoted as it is.
    return QStringLiteral("„%1”").arg(separator);
}

// The voltages have the range of a signed 16-bit integer, the other boxes that of a signed 32-bit
// one.
QString allowed_range(box b) {
    return b == box::uin || b == box::uout ? QStringLiteral("od -32768 do 32767")
                                           : QStringLiteral("od -2147483648 do 2147483647");
}

} // namespace

QString failure_text(const failure& f, const QString& decimal_separator, const QString& box_label) {
    const QString name = box_name(f.where, box_label);
    switch (f.reason) {
    case failure_reason::not_a_number:
        // The sample number is built with the user's own separator, so it can be typed exactly as
        // shown.
        return QStringLiteral("%1: to nie jest liczba. Wpisz cyfry, ewentualnie ze znakiem i "
                              "częścią ułamkową po separatorze (%2), np. %3.")
            .arg(name, separator_name(decimal_separator),
                 QStringLiteral("12") + decimal_separator + QStringLiteral("5"));
    case failure_reason::out_of_range:
        // p3 holds the result, which the user does not type, so the advice is about the two
        // elements instead of a permitted range.
        if (f.where == box::p3) {
            return QStringLiteral("%1 przekracza 2147483647. Wpisz mniejsze wartości elementów.")
                .arg(name);
        }
        return QStringLiteral("%1: wartość poza zakresem. Dozwolone są liczby %2.")
            .arg(name, allowed_range(f.where));
    case failure_reason::overflow:
        // Two boxes share the blame for the product, so the sentence names both and leaves name
        // unused.
        return QStringLiteral("Iloczyn Uout × R1 przekracza 2147483647. Wpisz mniejsze Uout "
                              "lub R1.");
    }
    return {};
}

} // namespace kwarvex
