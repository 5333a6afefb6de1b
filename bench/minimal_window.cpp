// The yardstick for the game's start-up: a plain Qt Widgets window with the same fifteen
// controls, built in code, with nothing else.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Крестики-нолики"));
    window.resize(411, 299);
    for (int k = 0; k < 9; ++k) {
        auto *cell = new QLabel(&window);
        cell->setGeometry(32 + 64 * (k % 3), 24 + 64 * (k / 3), 49, 49);
    }
    auto *button = new QPushButton(QStringLiteral("&Новая игра"), &window);
    button->setGeometry(56, 216, 129, 33);
    auto *radios = new QGroupBox(QStringLiteral("Первый ход"), &window);
    radios->setGeometry(224, 24, 145, 81);
    (new QRadioButton(QStringLiteral("Человек"), radios))->setGeometry(8, 15, 129, 30);
    (new QRadioButton(QStringLiteral("Компьютер"), radios))->setGeometry(8, 45, 129, 30);
    auto *score = new QGroupBox(QStringLiteral("Счет"), &window);
    score->setGeometry(224, 120, 145, 81);
    (new QLabel(QStringLiteral("Человек: 0"), score))->move(8, 21);
    (new QLabel(QStringLiteral("Компьютер: 0"), score))->move(8, 37);
    (new QLabel(QStringLiteral("Ничья: 0"), score))->move(8, 53);
    window.show();
    return app.exec();
}
