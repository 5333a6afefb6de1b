// SPDX-License-Identifier: MIT
#include "window_driver.h"

#include "scenario.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

std::array<TLabel *, 9> CellLabels(const TForm1 &form) {
    return {form.Label1, form.Label2, form.Label3, form.Label4, form.Label5,
            form.Label6, form.Label7, form.Label8, form.Label9};
}

QString Mark(Cell cell) {
    return Scenario::Get().Mark(cell == Human ? u'X' : cell == Computer ? u'0' : u'.');
}

QStringList ScoreText(int humanWins, int computerWins, int draws) {
    return Scenario::Get().Score(humanWins, computerWins, draws);
}

QStringList AccessibleNames(QAccessibleInterface *object) {
    QStringList names;
    if (object->state().invisible)
        return names;
    if (object->role() != QAccessible::Client && object->role() != QAccessible::StatusBar)
        names << object->text(QAccessible::Name);
    for (int i = 0; i < object->childCount(); ++i)
        names << AccessibleNames(object->child(i));
    return names;
}

MessageBoxes::MessageBoxes(TForm1 &form) : Form(form) { qApp->installEventFilter(this); }

MessageBoxes::~MessageBoxes() { qApp->removeEventFilter(this); }

bool MessageBoxes::eventFilter(QObject *object, QEvent *event) {
    auto *box = qobject_cast<QMessageBox *>(object);
    if (box && event->type() == QEvent::Show) {
        ShownMessage shown{
            .Title = box->windowTitle(),
            .Text = box->text(),
            .Icon = box->icon(),
            .Buttons = {},
            .Score = {Form.Label10->text(), Form.Label11->text(), Form.Label12->text()},
            .Tallies = {HumanWins, ComputerWins, Draws},
            .Cells = {},
            .ReadAloud = AccessibleNames(QAccessible::queryAccessibleInterface(box)),
        };
        for (QAbstractButton *button : box->buttons())
            shown.Buttons << button->text();
        for (TLabel *cell : CellLabels(Form))
            shown.Cells << cell->text();
        Shown << shown;
        if (AfterClose)
            connect(box, &QDialog::finished, this, AfterClose, Qt::SingleShotConnection);
        QTimer::singleShot(0, box, [this, box] { Close(*box); });
    }
    return false;
}

void MessageBoxes::Close(QMessageBox &box) {
    // None of these may reach the window behind the box.
    for (TLabel *cell : CellLabels(Form)) {
        if (cell->isEnabled()) {
            Click(cell);
            Press(cell);
        }
    }
    Click(Form.Button1);
    for (QWidget *window : {static_cast<QWidget *>(&Form), static_cast<QWidget *>(&box)}) {
        Key(window, Qt::Key_3);
        Key(window, Qt::Key_3, Qt::KeypadModifier);
        TypeLetter(window, Scenario::Get().Accelerator().toLower());
    }
    Key(&Form, Qt::Key_Return);
    Key(&Form, Qt::Key_Space);
    if (WhileOpen)
        WhileOpen();
    // A screen reader's press is carried out from the event loop: here, under the box.
    QCoreApplication::sendPostedEvents();
    switch (How) {
    case CloseBy::OkButton: Click(box.buttons().at(0)); break;
    case CloseBy::Enter: Key(&box, Qt::Key_Return); break;
    case CloseBy::Escape: Key(&box, Qt::Key_Escape); break;
    case CloseBy::CloseBox: {
        // What the window manager sends when its close button on the title bar is clicked.
        QCloseEvent close;
        QCoreApplication::sendEvent(box.windowHandle(), &close);
        break;
    }
    }
}

Notifications::Notifications(TForm1 &form) {
    connect(form.findChild<TAnnouncement *>(), &TAnnouncement::Announced, this,
            [this](const QString &text) {
                Spoken << text;
                ActiveWhenSpoken << QApplication::activeWindow();
            });
}
