// SPDX-License-Identifier: MIT
// The window on a screen too small for its designed place, one of the scenario's small screens,
// which KN_SMALL_SCREEN picks by its number: the offscreen platform is given that screen, at
// that scale. The whole frame shows, and every control can be scrolled to and played.
#include "application.h"
#include "languages/language.h"
#include "play.h"
#include "scenario.h"
#include "window_driver.h"

#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const Scenario &Expected = Scenario::Get();

class ScreenTest : public QObject {
    Q_OBJECT

    SmallScreen Case;
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<MessageBoxes> Boxes;

    QRect FreeArea() const { return Form->screen()->availableGeometry(); }

private slots:
    void initTestCase() {
        bool given = false;
        const int number = qEnvironmentVariableIntValue("KN_SMALL_SCREEN", &given);
        const QList<SmallScreen> screens = Expected.SmallScreens();
        QVERIFY2(given && number >= 0 && number < screens.size(),
                 "KN_SMALL_SCREEN names none of scenario.json's small screens");
        Case = screens[number];
        const QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY2(screen->geometry().size() * screen->devicePixelRatio() == Case.Screen &&
                     qFuzzyCompare(screen->devicePixelRatio(), Case.Scale),
                 "the platform was not given the small screen: the test runs with "
                 "QT_QPA_PLATFORM=offscreen:configfile= a screen of that size, and its "
                 "QT_SCALE_FACTOR");
    }

    void init() {
        Board = {};
        Form = std::make_unique<TForm1>();
        Boxes = std::make_unique<MessageBoxes>(*Form);
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    void cleanup() {
        Boxes.reset();
        Form.reset();
    }

    void opensWhole() {
        QVERIFY(FreeArea().contains(Form->frameGeometry()));
        QCOMPARE(Form->frameGeometry(), Case.Outer);
        // Nothing squeezed: what the window lacks, the scroll bars make up.
        const QSize lacking = Expected.OuterSize() - Case.Outer.size();
        QCOMPARE(Form->ClientArea->horizontalScrollBar()->isVisible(), lacking.width() > 0);
        QCOMPARE(Form->ClientArea->verticalScrollBar()->isVisible(), lacking.height() > 0);
        QCOMPARE(Form->ClientContents->minimumSize(), Expected.ControlsRoom());
        QCOMPARE(Form->Label9->geometry(), Expected.CellRect(9));
    }

    void grownForALongerCaption_data() {
        QTest::addColumn<bool>("shown");
        QTest::newRow("before the first show") << false;
        QTest::newRow("once shown") << true;
    }

    // Grown for its texts, the window takes as much of the screen as they need, and no more
    // than it has; the grown button, whole, is within the scrolled room.
    void grownForALongerCaption() {
        QFETCH(bool, shown);
        const QString caption = Expected.NewGame().repeated(8);
        if (!shown) {
            Boxes.reset();
            Form = std::make_unique<TForm1>();
            Form->Button1->setText(caption);
            Form->show();
            QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        } else {
            Form->Button1->setText(caption);
            Form->FitTexts();
        }
        const QSize grown = Form->OuterGeometry().size();
        QVERIFY(grown.width() > Expected.OuterSize().width());
        QTRY_COMPARE(Form->frameGeometry().size(), grown.boundedTo(FreeArea().size()));
        QVERIFY(FreeArea().contains(Form->frameGeometry()));
        QVERIFY(Form->Button1->width() >= Form->Button1->sizeHint().width());
        QVERIFY(Form->ClientContents->rect().contains(Form->Button1->geometry()));
    }

    // A person scrolls to each cell before clicking it.
    void playedByScrolling() {
        QWidget *viewport = Form->ClientArea->viewport();
        const auto scrolledTo = [viewport](QWidget *control) {
            return viewport->rect().contains(
                QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()));
        };
        Form->ClientArea->ensureWidgetVisible(Form->Button1);
        QVERIFY(scrolledTo(Form->Button1));
        Click(Form->Button1);
        for (const int cell : Expected.Won.Clicks()) {
            TLabel *label = CellLabels(*Form).at(static_cast<std::size_t>(cell - 1));
            Form->ClientArea->ensureWidgetVisible(label);
            QVERIFY(scrolledTo(label));
            Click(label);
        }
        QCOMPARE(Boxes->Shown.size(), 1);
        QCOMPARE(Boxes->Shown[0].Text, Expected.Message(u"won"_s));
    }
};

} // namespace

int main(int argc, char **argv) {
    TApplication application(argc, argv);
    application.Initialize();
    InstallLanguage(u"krestiki-noliki"_s, u"ru"_s, u"en"_s);
    ScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_test.moc"
