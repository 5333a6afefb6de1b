// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

#include <optional>
#include <vector>

// The first show of a window, step by step: the window is to be mapped at its outer size at once,
// and each desktop tells the frame's widths in its own way, or not at all. What the desktop
// tells comes in as facts; what the window is to do comes out as actions, which its form
// performs. Nothing here knows a window: the steps are the same wherever they are taken.
namespace FirstShow {

// How long the show waits for a window manager that says it tells the frame's size. One that
// answers, as they do, ends the wait at once; a cold start on a busy machine may take a few
// frames' time. Without the wait, openbox 3.6, xfwm4 4.18 and mutter 43 on X11 (Debian 12) resize
// or move the window after the map: frame_check fails.
constexpr int WaitMs = 300;
// How long widths set after the map still size the window: those that a window manager sets as
// it frames the window come at once; later ones are the person's or the desktop's business.
constexpr int FollowMs = 2000;

enum class TStage {
    Unplaced,    // no outer geometry yet
    FrameAsked,  // the window manager asked for the frame's widths, the window not yet shown
    Awaiting,    // shown, not yet mapped: the widths awaited for a moment
    Following,   // mapped inside a frame told as none before the map (mutter 48 sets the real
                 // one after it): widths set soon after still size the window
    Learning,    // mapped with no widths told: those Qt learns after the map size it (a window
                 // manager that does not tell before the map, a Wayland decoration)
    ClientSized, // learning, and sized by the room inside where the compositor draws a frame it
                 // does not tell
    Placed,      // the outer size honoured
};

// The stage as the log names it.
constexpr const char *Name(TStage stage) {
    switch (stage) {
    case TStage::Unplaced: return "unplaced";
    case TStage::FrameAsked: return "frame asked";
    case TStage::Awaiting: return "awaiting";
    case TStage::Following: return "following";
    case TStage::Learning: return "learning";
    case TStage::ClientSized: return "client sized";
    case TStage::Placed: return "placed";
    }
    return "?";
}

// What the desktop told, or what the window was asked to do.
struct TFact {
    enum TKind {
        OuterSet,  // the outer geometry set, and the window manager asked for the frame's widths
                   // where it Offered to tell them
        Shown,     // the hidden window to be shown
        Hidden,    // the window to be hidden
        Widths,    // the widths the window manager has set on the window, as they stand: Told,
                   // none while it has not
        WatchOver, // the time to watch them is over, Told as they stand then
        Learnt,    // Qt's frame margins once the window is shown (Frame), at one of its geometry
                   // events or at its Show
    };
    TKind Kind;
    bool Offered = false;
    std::optional<QMargins> Told{};
    QMargins Frame{};
    bool Compositor = false;  // a compositor may draw a frame it does not tell (Wayland)
    bool AtShow = false;      // at Show, which comes before the compositor shows the window
    bool ClientKnown = false; // the form has a size for the room inside an untold frame
};

struct TAction {
    enum TKind {
        ReadWidths, // tell the widths that stand now, as Widths
        Watch,      // tell each widths set for Ms milliseconds, and at their end WatchOver
        StopWatching,
        PlaceInFrame,  // place and size the client inside Frame, its corner the outer one's
        ResizeInFrame, // size the client inside Frame, where the window stands
        ResizeToOuter, // size the client to the outer size less Frame, Qt's
        SizeByClient,  // size the client by the form's client size
        Show,          // map the window
        Hide,
    };
    TKind Kind;
    int Ms = 0;
    QMargins Frame{};
};

struct TStep {
    TStage Stage;
    const char *Why = nullptr; // the stage is entered, and logged, where there is a reason
    QMargins Frame{};          // logged with it where not null
    std::vector<TAction> Actions{};
};

// The step the show takes from stage at what it is told.
TStep Next(TStage stage, const TFact &fact);

// Whether Qt's frame margins still decide the size in the stage: elsewhere Learnt is of no use.
constexpr bool Learns(TStage stage) {
    return stage == TStage::Learning || stage == TStage::ClientSized;
}

} // namespace FirstShow
