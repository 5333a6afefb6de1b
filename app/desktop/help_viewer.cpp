// SPDX-License-Identifier: MIT
#include "desktop/help_viewer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Both viewers show a manual page by this address.
const QString Manual = u"man:krestiki-noliki(6)"_s;

QStringList Viewers() {
    const bool kde = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':').contains(u"KDE"_s);
    return kde ? QStringList{u"khelpcenter"_s, u"yelp"_s}
               : QStringList{u"yelp"_s, u"khelpcenter"_s};
}

} // namespace

// Only the viewer's name is looked up on PATH; its arguments are the program's own.
void ShowManual() {
    for (const QString &viewer : Viewers()) {
        const QString path = QStandardPaths::findExecutable(viewer);
        if (!path.isEmpty() && QProcess::startDetached(path, {Manual}))
            return;
    }
    //: said on stderr where F1 finds no help viewer; the programs' names stay as they are
    const QString why = QCoreApplication::translate(
        "HelpViewer", "нет программы справки (yelp или khelpcenter), чтобы показать руководство: "
                      "man krestiki-noliki\n");
    const QString line = u"krestiki-noliki: "_s + why;
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}
