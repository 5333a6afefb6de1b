// SPDX-License-Identifier: MIT
#include "colour_scheme.h"

#include <QApplication>
#include <QColor>
#include <QStyleHints>

bool HighContrast(const QPalette &palette) {
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return (window == black && text == white) || (window == white && text == black);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)

namespace {

// The faces of a dark window; the rest follows from it, the text white.
const QColor DarkFace(50, 50, 50);

void ApplyColourScheme() {
    // The platform's palette again, to judge it as the desktop now has it.
    if (QCoreApplication::testAttribute(Qt::AA_SetPalette))
        QApplication::setPalette(QPalette());
    const bool darkWanted = QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
    const bool lightGiven = QApplication::palette().color(QPalette::Window).lightness() > 128;
    if (darkWanted && lightGiven)
        QApplication::setPalette(QPalette(DarkFace));
}

} // namespace

void FollowColourScheme() {
    ApplyColourScheme();
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp,
                     &ApplyColourScheme);
}

#else

void FollowColourScheme() {}

#endif
