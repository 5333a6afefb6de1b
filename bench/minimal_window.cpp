// SPDX-License-Identifier: MIT
// The yardstick for the game's start-up: a plain Qt Widgets window with the same fifteen
// controls, built in code, with nothing else, each at its place in the form (form_places.h). Its
// nine texts are given in the form's order, in the language measured: title, button, first move,
// its two items, score, the score lines.
#include "form_places.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc != 10) {
        std::fputs("usage: minimal_window TITLE BUTTON FIRST-MOVE ITEM ITEM SCORE LINE LINE LINE\n",
                   stderr);
        return 2;
    }
    QStringList texts;
    for (int k = 1; k < argc; ++k)
        texts << QString::fromLocal8Bit(argv[k]);
    QWidget window;
    window.setWindowTitle(texts[0]);
    using namespace FormPlaces;
    window.resize(Form1.size());
    for (const QRect &place :
         {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9})
        (new QLabel(&window))->setGeometry(place);
    (new QPushButton(texts[1], &window))->setGeometry(Button1);
    auto *radios = new QGroupBox(texts[2], &window);
    radios->setGeometry(RadioGroup1);
    // The radio group places its items itself: two rows inside its frame.
    (new QRadioButton(texts[3], radios))->setGeometry(8, 15, RadioGroup1.width() - 16, 30);
    (new QRadioButton(texts[4], radios))->setGeometry(8, 45, RadioGroup1.width() - 16, 30);
    auto *score = new QGroupBox(texts[5], &window);
    score->setGeometry(GroupBox1);
    (new QLabel(texts[6], score))->move(Label10.topLeft());
    (new QLabel(texts[7], score))->move(Label11.topLeft());
    (new QLabel(texts[8], score))->move(Label12.topLeft());
    window.show();
    return app.exec();
}
