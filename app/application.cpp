// SPDX-License-Identifier: MIT
#include "application.h"

#include "form_classes/application_title.h"
#include "form_classes/classic_style.h"
#include "screen_reader/accessibility.h"

#include <QAccessible>

TApplication::TApplication(int &argc, char **argv) : App(argc, argv), Appearance(&App) {}

// Only what every program needs: a program's own icon and version come with the program itself,
// taken up as the application object is created.
void TApplication::Initialize() {
    FacesRead.Wait();
    QAccessible::installFactory(AccessibleControl);
    // Group boxes as the classic desktop draws them, with their captions on the frame.
    QApplication::setStyle(new TClassicStyle);
    // A new palette repaints the widgets by itself; high contrast darkens the disabled marks.
    QObject::connect(&Appearance, &TAppearance::Changed, &App, [] {
        for (QWidget *widget : QApplication::allWidgets())
            widget->update();
    });
    Appearance.Follow();
}

void TApplication::SetTitle(const QString &title, const QString &spoken) {
    SetApplicationTitle(title, spoken);
}

int TApplication::Run() {
    Appearance.AwaitPortal();
    MainForm->show();
    return QApplication::exec();
}
