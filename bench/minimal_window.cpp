// SPDX-License-Identifier: MIT
// The yardstick for the game's start-up: a plain Qt Widgets window with the same fifteen
// controls, built in code, with nothing else.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(u"Крестики-нолики"_s);
    window.resize(411, 299);
    for (int k = 0; k < 9; ++k) {
        auto *cell = new QLabel(&window);
        cell->setGeometry(32 + 64 * (k % 3), 24 + 64 * (k / 3), 49, 49);
    }
    auto *button = new QPushButton(u"&Новая игра"_s, &window);
    button->setGeometry(56, 216, 129, 33);
    auto *radios = new QGroupBox(u"Первый ход"_s, &window);
    radios->setGeometry(224, 24, 145, 81);
    (new QRadioButton(u"Человек"_s, radios))->setGeometry(8, 15, 129, 30);
    (new QRadioButton(u"Компьютер"_s, radios))->setGeometry(8, 45, 129, 30);
    auto *score = new QGroupBox(u"Счет"_s, &window);
    score->setGeometry(224, 120, 145, 81);
    (new QLabel(u"Человек: 0"_s, score))->move(8, 21);
    (new QLabel(u"Компьютер: 0"_s, score))->move(8, 37);
    (new QLabel(u"Ничья: 0"_s, score))->move(8, 53);
    window.show();
    return app.exec();
}
