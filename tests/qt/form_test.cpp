// SPDX-License-Identifier: MIT
// What the form description gives the window beyond its layout: the cells' colours in every state
// of the window and under every desktop's scheme, and room in the score frame for long runs.
#include "Unit1.h"
#include "application.h"
#include "scenario.h"
#include "window_driver.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cmath>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The relative luminance of WCAG 2.
double Luminance(const QColor &colour) {
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

class FormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;

private slots:
    void init() {
        Form = std::make_unique<TForm1>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    void cleanup() { Form.reset(); }

    void cellsStaySilver_data() {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("windowActive");
        QTest::newRow("before a game") << false << true;
        QTest::newRow("playing") << true << true;
        QTest::newRow("playing, another window active") << true << false;
    }

    void cellsStaySilver() {
        QFETCH(bool, playing);
        QFETCH(bool, windowActive);
        if (playing)
            Form->Button1->click();
        QWidget other;
        if (!windowActive) {
            other.setGeometry(0, 0, 100, 100);
            other.show();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QVERIFY(!Form->isActiveWindow());
        }
        const QImage image = Form->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        for (TLabel *cell : CellLabels(*Form)) {
            QCOMPARE(cell->isEnabled(), playing);
            const QRect square(cell->mapTo(Form.get(), QPoint(0, 0)) * scale, cell->size() * scale);
            for (const QPoint corner : {square.topLeft(), square.bottomRight()})
                QCOMPARE(image.pixelColor(corner), QColor(192, 192, 192));
        }
    }

    void marksReadUnderEveryScheme_data() {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QString>("need");
        // A dark scheme's shades are chosen against its own dark face, not against silver.
        QTest::newRow("dark") << QColor(50, 50, 50) << QColor(Qt::white) << u"marks"_s;
        QTest::newRow("light") << QColor(239, 239, 239) << QColor(Qt::black) << u"marks"_s;
        QTest::newRow("high contrast, black")
            << QColor(Qt::black) << QColor(Qt::white) << u"high contrast"_s;
        QTest::newRow("high contrast, white")
            << QColor(Qt::white) << QColor(Qt::black) << u"high contrast"_s;
    }

    // The placed marks keep the cells' own colours whatever the desktop's palette holds, and
    // darken where it asks for high contrast.
    void marksReadUnderEveryScheme() {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QFETCH(QString, need);
        const QPalette before = QApplication::palette();
        QPalette desktop = before;
        desktop.setColor(QPalette::Window, window);
        desktop.setColor(QPalette::WindowText, text);
        desktop.setColor(QPalette::Light, window.darker(150));
        desktop.setColor(QPalette::Shadow, window.lighter(150));
        QApplication::setPalette(desktop);
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        Form->Button1->click();
        CellLabels(*Form)[0]->Press();
        const Scenario &scenario = Scenario::Get();
        const QColor silver = scenario.CellColour();
        int marks = 0;
        for (TLabel *cell : CellLabels(*Form)) {
            if (cell->Caption().isEmpty())
                continue;
            ++marks;
            const QImage image = cell->grab().toImage();
            QCOMPARE(image.pixelColor(0, 0), silver);
            double lowest = 1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    lowest = std::min(lowest, Luminance(image.pixelColor(x, y)));
            const double contrast = (Luminance(silver) + 0.05) / (lowest + 0.05);
            QVERIFY2(contrast >= scenario.Contrast(need),
                     qPrintable(u"%1: %2"_s.arg(cell->Caption()).arg(contrast, 0, 'f', 2)));
        }
        QCOMPARE(marks, 2);
    }

    void scoreLabelsGrowInsideTheirFrame_data() {
        QTest::addColumn<int>("tally");
        QTest::newRow("two digits") << 10;
        QTest::newRow("three digits") << 999;
    }

    void scoreLabelsGrowInsideTheirFrame() {
        QFETCH(int, tally);
        const QStringList texts = ScoreText(tally, tally, tally);
        const struct {
            TLabel *Label;
            QString Text;
            QPoint TopLeft;
        } scores[] = {
            {Form->Label10, texts[0], Scenario::Get().ScoreLinePosition(0)},
            {Form->Label11, texts[1], Scenario::Get().ScoreLinePosition(1)},
            {Form->Label12, texts[2], Scenario::Get().ScoreLinePosition(2)},
        };
        const QRect inside = Form->GroupBox1->contentsRect();
        for (const auto &score : scores) {
            const QString &text = score.Text;
            score.Label->SetCaption(text);
            QCOMPARE(score.Label->pos(), score.TopLeft);
            QVERIFY2(score.Label->width() >= score.Label->fontMetrics().horizontalAdvance(text),
                     qPrintable(text));
            QVERIFY2(inside.contains(score.Label->geometry()), qPrintable(text));
        }
    }
};

int main(int argc, char **argv) {
    TApplication application(argc, argv);
    application.Initialize();
    FormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "form_test.moc"
