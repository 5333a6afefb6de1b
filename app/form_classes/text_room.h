// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QRect>
#include <QSize>

class QWidget;

// The room of a form's controls. Each keeps its designed place unless its text needs more: then
// it grows, just enough, and the controls it would run into move aside, right or down by as
// much; a group box grows with what it holds. Right to left, every place is mirrored inside its
// parent. A room once grown is kept, so that a caption that changes back and forth holds still.
class TRoom {
public:
    // Records the places of the container's controls, and of theirs, as the form gives them.
    void Design(QWidget &container);
    bool Designed() const { return !Designs.isEmpty(); }

    // Places the controls and returns how much more room they take than designed, from the
    // container's corner to their far edges.
    QSize Arrange(QWidget &container);

private:
    using Places = QHash<QWidget *, QRect>;
    QSize Fit(QWidget &container, Places &places);
    QSize Need(QWidget &control, Places &places);
    void Apply(QWidget &container, const Places &places) const;
    static QSize Extent(const QList<QRect> &rects);

    Places Designs;
    QHash<QWidget *, QSize> Reached;
};
