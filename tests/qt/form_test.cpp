// SPDX-License-Identifier: MIT
// What the form description gives the window beyond its layout: the cells' colour in every state
// of the window, and room in the score frame for long runs.
#include "Unit1.h"
#include "controls/application.h"
#include "scenario.h"
#include "window_driver.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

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
