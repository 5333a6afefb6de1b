// SPDX-License-Identifier: MIT
// The yardstick for the game's start-up: a plain Qt Widgets window with the same fifteen
// controls, built in code, with nothing else. Its texts are the game's Russian ones, or the nine
// given, in the form's order: title, button, first move, its two items, score, the score lines.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QStringList texts{u"Крестики-нолики"_s, u"&Новая игра"_s,  u"Первый ход"_s,
                      u"Человек"_s,         u"Компьютер"_s,    u"Счет"_s,
                      u"Человек: 0"_s,      u"Компьютер: 0"_s, u"Ничья: 0"_s};
    for (int k = 1; k < argc && k <= texts.size(); ++k)
        texts[k - 1] = QString::fromLocal8Bit(argv[k]);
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
