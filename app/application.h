// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/appearance.h"
#include "desktop/faces.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <memory>

// The program: its title, its one main form, and the desktop's appearance it follows.
class TApplication {
public:
    TApplication(int &argc, char **argv);

    // Once, before the first text is measured: it waits for fontconfig to be ready.
    void Initialize();
    // The title, and the same name as a screen reader is to say it: a reader would name a
    // hyphen of "Крестики-нолики" as a word.
    void SetTitle(const QString &title, const QString &spoken = QString());

    // The form becomes the main form, which the application owns.
    template <typename Form> void CreateForm(Form *&reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        MainForm = std::move(form);
    }

    // Shows the main form and runs the event loop until it is closed.
    int Run();

private:
    // Started before the application connects to the display, and so declared before it.
    TFacesReading FacesRead;
    QApplication App;
    // A child of the application object, where the controls find it; gone before it.
    TAppearance Appearance;
    std::unique_ptr<QWidget> MainForm;
};
