// SPDX-License-Identifier: MIT
#include "desktop/first_show.h"

#include <utility>

namespace FirstShow {

namespace {

using enum TStage;
using Do = TAction;

TStep Stay(TStage stage, std::vector<TAction> actions = {}) {
    return {stage, nullptr, {}, std::move(actions)};
}

// A window manager may answer with no frame before it has made one (mutter 48 on X11, Debian 13,
// does, and sets the frame's widths after the map): those that it sets soon after still size the
// window. frame_check's early answer fails without it.
TStep PlaceInFrame(const QMargins &frame, std::vector<TAction> actions) {
    actions.push_back({Do::PlaceInFrame, 0, frame});
    if (!frame.isNull()) {
        actions.push_back({Do::Show});
        return {Placed, "told before the map", frame, std::move(actions)};
    }
    actions.push_back({Do::Watch, FollowMs});
    actions.push_back({Do::Show});
    return {Following, "told no frame before the map", {}, std::move(actions)};
}

// Once shown, the window keeps its place: the outer size alone is honoured.
TStep FollowFrame(const TFact &fact) {
    if (fact.Told && !fact.Told->isNull())
        return {Placed,
                "told after the map",
                *fact.Told,
                {{Do::StopWatching}, {Do::ResizeInFrame, 0, *fact.Told}}};
    if (fact.Kind == TFact::WatchOver)
        return {Learning, "no frame told soon after the map", {}, {}};
    return Stay(Following);
}

// Where the window manager has not told the frame's widths before the window was mapped, Qt
// learns them once it is; then the outer size can be honoured. Under Wayland they are Qt's own
// decoration's, once Qt has made one; until then, and where the compositor draws the frame, they
// are not known. Seen with KWin 5.27 on X11 and weston 10 with Qt 6.4's decoration (Debian 12):
// desktops_kwin_x11 and desktops_weston fail without it, and desktops_kwin_wayland without the
// room inside.
TStep LearnFrame(TStage stage, const TFact &fact) {
    if (!fact.Frame.isNull())
        return {Placed,
                "Qt learnt the frame after the map",
                fact.Frame,
                {{Do::ResizeToOuter, 0, fact.Frame}}};
    // Not at Show, which comes before the window is shown on the compositor: only then does Qt
    // choose whether it draws a decoration, and learn its widths.
    if (fact.Compositor && !fact.AtShow && stage == Learning && fact.ClientKnown)
        return {ClientSized, "no frame known on the compositor", {}, {{Do::SizeByClient}}};
    return Stay(stage);
}

} // namespace

TStep Next(TStage stage, const TFact &fact) {
    switch (fact.Kind) {
    case TFact::OuterSet:
        // Placed anew while the widths are watched for, the window takes them where it stands
        // now when they come.
        if (stage == Awaiting || stage == Following)
            return Stay(stage);
        // Asked now, the window manager answers while the rest of the form is built.
        if (fact.Offered)
            return {FrameAsked, "the window manager asked for the frame's widths", {}, {}};
        return {Learning, "nobody offers to tell the frame before the map", {}, {}};
    case TFact::Shown:
        // The answer or, from a window manager that never tells, the wait's end shows the window.
        if (stage == Awaiting || stage == Following)
            return Stay(stage);
        if (stage == FrameAsked)
            return Stay(stage, {{Do::ReadWidths}});
        return Stay(stage, {{Do::Show}});
    case TFact::Hidden:
        if (stage == Awaiting)
            return {FrameAsked, "hidden", {}, {{Do::StopWatching}, {Do::Hide}}};
        if (stage == Following)
            return {Learning, "hidden", {}, {{Do::StopWatching}, {Do::Hide}}};
        return Stay(stage, {{Do::Hide}});
    case TFact::Widths:
    case TFact::WatchOver:
        if (stage == FrameAsked && fact.Kind == TFact::Widths) {
            if (fact.Told)
                return PlaceInFrame(*fact.Told, {});
            return {Awaiting, "the frame's widths not told yet", {}, {{Do::Watch, WaitMs}}};
        }
        if (stage == Awaiting) {
            if (fact.Told)
                return PlaceInFrame(*fact.Told, {{Do::StopWatching}});
            return {Learning, "no widths told in the wait", {}, {{Do::StopWatching}, {Do::Show}}};
        }
        if (stage == Following)
            return FollowFrame(fact);
        return Stay(stage);
    case TFact::Learnt: return Learns(stage) ? LearnFrame(stage, fact) : Stay(stage);
    }
    return Stay(stage);
}

} // namespace FirstShow
