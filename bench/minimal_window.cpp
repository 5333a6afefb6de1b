// SPDX-License-Identifier: MIT
// The yardstick for the game's start-up: a plain Qt Widgets window with the same fifteen
// controls, built in code, with nothing else. Its nine texts are given in the form's order, in
// the language measured: title, button, first move, its two items, score, the score lines.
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
    window.resize(411, 299);
    for (int k = 0; k < 9; ++k) {
        auto *cell = new QLabel(&window);
        cell->setGeometry(32 + 64 * (k % 3), 24 + 64 * (k / 3), 49, 49);
    }
    auto *button = new QPushButton(texts[1], &window);
    button->setGeometry(56, 216, 129, 33);
    auto *radios = new QGroupBox(texts[2], &window);
    radios->setGeometry(224, 24, 145, 81);
    (new QRadioButton(texts[3], radios))->setGeometry(8, 15, 129, 30);
    (new QRadioButton(texts[4], radios))->setGeometry(8, 45, 129, 30);
    auto *score = new QGroupBox(texts[5], &window);
    score->setGeometry(224, 120, 145, 81);
    (new QLabel(texts[6], score))->move(8, 21);
    (new QLabel(texts[7], score))->move(8, 37);
    (new QLabel(texts[8], score))->move(8, 53);
    window.show();
    return app.exec();
}
