// SPDX-License-Identifier: MIT
// The first show's steps, for each sequence of facts a desktop gives: the stages it passes and
// what the window is told to do at each. What each desktop tells, and when, is that of the
// program checks' logs (desktops_check.py, frame_check.py with early_answer_wm.py,
// wayland_check.py) and of docs/first-show.md.
#include "desktop/first_show.h"

#include <QTest>

#include <vector>

using namespace FirstShow;

namespace {

using enum TStage;

// Frames as Qt's QMargins has them: left, top, right, bottom.
const QMargins Openbox(1, 20, 1, 5);
const QMargins Xfwm4(5, 29, 5, 5);
const QMargins Mutter43(0, 37, 0, 0);
const QMargins Mutter48(0, 39, 0, 0);
const QMargins KWin(0, 41, 0, 0);
const QMargins QtDecoration(3, 30, 3, 3); // Qt's own on Wayland, its shadow already left out
const QMargins NoFrame;                   // told as none: 0,0,0,0
const std::optional<QMargins> Untold = std::nullopt;

TFact Offered() { return {.Kind = TFact::OuterSet, .Offered = true}; }
TFact NotOffered() { return {.Kind = TFact::OuterSet, .Offered = false}; }
TFact Shown() { return {.Kind = TFact::Shown}; }
TFact Hidden() { return {.Kind = TFact::Hidden}; }
TFact Widths(std::optional<QMargins> told) { return {.Kind = TFact::Widths, .Told = told}; }
TFact WatchOver(std::optional<QMargins> told) { return {.Kind = TFact::WatchOver, .Told = told}; }
// Qt's margins after the map under X11, at a geometry event, or at the Show.
TFact X11Learnt(QMargins frame, bool atShow = false) {
    return {.Kind = TFact::Learnt, .Frame = frame, .AtShow = atShow, .ClientKnown = true};
}
TFact WaylandLearnt(QMargins frame, bool atShow = false, bool clientKnown = true) {
    return {.Kind = TFact::Learnt,
            .Frame = frame,
            .Compositor = true,
            .AtShow = atShow,
            .ClientKnown = clientKnown};
}
constexpr bool AtShow = true;

const TAction Read{TAction::ReadWidths};
const TAction Wait{TAction::Watch, 300};
const TAction Follow{TAction::Watch, 2000};
const TAction Stop{TAction::StopWatching};
const TAction Show{TAction::Show};
const TAction Hide{TAction::Hide};
const TAction ByClient{TAction::SizeByClient};
TAction Place(QMargins frame) { return {TAction::PlaceInFrame, 0, frame}; }
TAction ResizeIn(QMargins frame) { return {TAction::ResizeInFrame, 0, frame}; }
TAction ResizeTo(QMargins frame) { return {TAction::ResizeToOuter, 0, frame}; }

struct TExpected {
    TFact Fact;
    TStage Stage;
    std::vector<TAction> Actions;
};

struct TSequence {
    const char *Desktop;
    std::vector<TExpected> Steps;
};

const std::vector<TSequence> Sequences = {
    {"openbox: the widths told before the map",
     {{Offered(), FrameAsked, {}},
      {Shown(), FrameAsked, {Read}},
      {Widths(Openbox), Placed, {Place(Openbox), Show}},
      // Qt learns the same frame once the window is mapped: it sizes nothing any more.
      {X11Learnt(Openbox, AtShow), Placed, {}},
      {X11Learnt(Openbox), Placed, {}},
      // Nor do widths set again once it is placed.
      {Widths(Openbox), Placed, {}},
      {WatchOver(Openbox), Placed, {}}}},
    {"xfwm4: the widths told before the map",
     {{Offered(), FrameAsked, {}},
      {Shown(), FrameAsked, {Read}},
      {Widths(Xfwm4), Placed, {Place(Xfwm4), Show}},
      {X11Learnt(Xfwm4), Placed, {}}}},
    {"mutter 43: the widths told before the map",
     {{Offered(), FrameAsked, {}},
      {Shown(), FrameAsked, {Read}},
      {Widths(Mutter43), Placed, {Place(Mutter43), Show}}}},
    {"mutter 48: no frame told before the map, the real one after it",
     {{Offered(), FrameAsked, {}},
      {Shown(), FrameAsked, {Read}},
      {Widths(NoFrame), Following, {Place(NoFrame), Follow, Show}},
      {Shown(), Following, {}},
      {Widths(Mutter48), Placed, {Stop, ResizeIn(Mutter48)}},
      {X11Learnt(Mutter48), Placed, {}}}},
    {"mutter 48 on a busy machine: the widths read only at the follow's end",
     {{Offered(), FrameAsked, {}},
      {Shown(), FrameAsked, {Read}},
      {Widths(NoFrame), Following, {Place(NoFrame), Follow, Show}},
      {Widths(NoFrame), Following, {}},
      {WatchOver(Mutter48), Placed, {Stop, ResizeIn(Mutter48)}}}},
    {"a window manager that tells no frame before the map, nor soon after it",
     {{Offered(), FrameAsked, {}},
      {Shown(), FrameAsked, {Read}},
      {Widths(NoFrame), Following, {Place(NoFrame), Follow, Show}},
      {Widths(Untold), Following, {}},
      {WatchOver(NoFrame), Learning, {}},
      {X11Learnt(NoFrame), Learning, {}},
      {X11Learnt(Mutter48), Placed, {ResizeTo(Mutter48)}}}},
    {"KWin on X11: not offered, Qt learns the frame after the map",
     {{NotOffered(), Learning, {}},
      {Shown(), Learning, {Show}},
      {X11Learnt(NoFrame, AtShow), Learning, {}},
      {X11Learnt(NoFrame), Learning, {}},
      {X11Learnt(KWin), Placed, {ResizeTo(KWin)}},
      {X11Learnt(KWin), Placed, {}}}},
    {"KWin on Wayland: the compositor draws a frame it does not tell",
     {{NotOffered(), Learning, {}},
      {Shown(), Learning, {Show}},
      {WaylandLearnt(NoFrame, AtShow), Learning, {}},
      {WaylandLearnt(NoFrame), ClientSized, {ByClient}},
      {WaylandLearnt(NoFrame), ClientSized, {}}}},
    {"weston, mutter on Wayland: Qt's own decoration",
     {{NotOffered(), Learning, {}},
      {Shown(), Learning, {Show}},
      {WaylandLearnt(NoFrame, AtShow), Learning, {}},
      {WaylandLearnt(QtDecoration), Placed, {ResizeTo(QtDecoration)}},
      {WaylandLearnt(QtDecoration), Placed, {}}}},
    {"Wayland: Qt's decoration made after the first frame",
     {{NotOffered(), Learning, {}},
      {Shown(), Learning, {Show}},
      {WaylandLearnt(NoFrame), ClientSized, {ByClient}},
      {WaylandLearnt(QtDecoration), Placed, {ResizeTo(QtDecoration)}}}},
    {"Wayland, a form with no client size: the outer size stands",
     {{NotOffered(), Learning, {}},
      {Shown(), Learning, {Show}},
      {WaylandLearnt(NoFrame, AtShow, false), Learning, {}},
      {WaylandLearnt(NoFrame, false, false), Learning, {}}}},
    {"no window manager: nobody offers, nobody frames",
     {{NotOffered(), Learning, {}},
      {Shown(), Learning, {Show}},
      {X11Learnt(NoFrame, AtShow), Learning, {}},
      {X11Learnt(NoFrame), Learning, {}},
      {Hidden(), Learning, {Hide}},
      {Shown(), Learning, {Show}}}},
    {"an answer that comes during the wait",
     {{Offered(), FrameAsked, {}},
      {Shown(), FrameAsked, {Read}},
      {Widths(Untold), Awaiting, {Wait}},
      {Shown(), Awaiting, {}},
      {Widths(Xfwm4), Placed, {Stop, Place(Xfwm4), Show}}}},
    {"no frame told during the wait, as mutter 48 before it frames",
     {{Offered(), FrameAsked, {}},
      {Shown(), FrameAsked, {Read}},
      {Widths(Untold), Awaiting, {Wait}},
      {Widths(NoFrame), Following, {Stop, Place(NoFrame), Follow, Show}},
      {Widths(Mutter48), Placed, {Stop, ResizeIn(Mutter48)}}}},
    {"the wait runs out",
     {{Offered(), FrameAsked, {}},
      {Shown(), FrameAsked, {Read}},
      {Widths(Untold), Awaiting, {Wait}},
      {WatchOver(Untold), Learning, {Stop, Show}},
      {X11Learnt(Openbox), Placed, {ResizeTo(Openbox)}}}},
    {"the wait runs out before an answer read at its end",
     {{Offered(), FrameAsked, {}},
      {Shown(), FrameAsked, {Read}},
      {Widths(Untold), Awaiting, {Wait}},
      {WatchOver(Openbox), Placed, {Stop, Place(Openbox), Show}}}},
    {"placed anew during the wait, and the wait runs out",
     {{Offered(), FrameAsked, {}},
      {Shown(), FrameAsked, {Read}},
      {Widths(Untold), Awaiting, {Wait}},
      {Offered(), Awaiting, {}},
      {WatchOver(Untold), Learning, {Stop, Show}}}},
    {"placed anew while following",
     {{Offered(), FrameAsked, {}},
      {Shown(), FrameAsked, {Read}},
      {Widths(NoFrame), Following, {Place(NoFrame), Follow, Show}},
      {Offered(), Following, {}},
      {Widths(Mutter48), Placed, {Stop, ResizeIn(Mutter48)}},
      {NotOffered(), Learning, {}}}},
    {"hidden during the wait, then shown",
     {{Offered(), FrameAsked, {}},
      {Shown(), FrameAsked, {Read}},
      {Widths(Untold), Awaiting, {Wait}},
      {Hidden(), FrameAsked, {Stop, Hide}},
      {Shown(), FrameAsked, {Read}},
      {Widths(Openbox), Placed, {Place(Openbox), Show}},
      {Hidden(), Placed, {Hide}},
      {Shown(), Placed, {Show}}}},
    {"hidden while following",
     {{Offered(), FrameAsked, {}},
      {Shown(), FrameAsked, {Read}},
      {Widths(NoFrame), Following, {Place(NoFrame), Follow, Show}},
      {Hidden(), Learning, {Stop, Hide}},
      {Shown(), Learning, {Show}}}},
};

const char *Name(TAction::TKind kind) {
    switch (kind) {
    case TAction::ReadWidths: return "read widths";
    case TAction::Watch: return "watch";
    case TAction::StopWatching: return "stop watching";
    case TAction::PlaceInFrame: return "place in frame";
    case TAction::ResizeInFrame: return "resize in frame";
    case TAction::ResizeToOuter: return "resize to outer";
    case TAction::SizeByClient: return "size by client";
    case TAction::Show: return "show";
    case TAction::Hide: return "hide";
    }
    return "?";
}

QString Described(const std::vector<TAction> &actions) {
    QStringList words;
    for (const TAction &action : actions) {
        QString word = QString::fromLatin1(Name(action.Kind));
        if (action.Ms)
            word += QStringLiteral(" %1 ms").arg(action.Ms);
        if (!action.Frame.isNull())
            word += QStringLiteral(" %1,%2,%3,%4")
                        .arg(action.Frame.left())
                        .arg(action.Frame.top())
                        .arg(action.Frame.right())
                        .arg(action.Frame.bottom());
        words << word;
    }
    return words.join(u", ");
}

} // namespace

class FirstShowTest : public QObject {
    Q_OBJECT

private slots:
    void sequences_data() {
        QTest::addColumn<int>("row");
        for (std::size_t row = 0; row < Sequences.size(); ++row)
            QTest::newRow(Sequences[row].Desktop) << static_cast<int>(row);
    }

    // Each stage entered is logged with its reason, so that the log shows the whole path.
    void sequences() {
        QFETCH(int, row);
        TStage stage = Unplaced;
        int number = 0;
        for (const TExpected &expected : Sequences[row].Steps) {
            const TStep step = Next(stage, expected.Fact);
            const QByteArray where = "step " + QByteArray::number(++number) + ", from " +
                                     Name(stage) + " to " + Name(step.Stage);
            QVERIFY2(step.Stage == expected.Stage, where + ", wanted " + Name(expected.Stage));
            QVERIFY2(Described(step.Actions) == Described(expected.Actions),
                     where + ": " + Described(step.Actions).toUtf8() + "; wanted " +
                         Described(expected.Actions).toUtf8());
            QVERIFY2(step.Stage == stage || step.Why, where + " with no reason logged");
            stage = step.Stage;
        }
    }
};

QTEST_GUILESS_MAIN(FirstShowTest)
#include "first_show_test.moc"
