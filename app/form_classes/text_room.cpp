// SPDX-License-Identifier: MIT
#include "form_classes/text_room.h"

#include "form_classes/classic_style.h"
#include "form_classes/label.h"

#include <QGroupBox>
#include <QLayout>
#include <QLoggingCategory>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// What grew for its text, and by how much: QT_LOGGING_RULES="krestiki-noliki.text-room.debug=true".
Q_LOGGING_CATEGORY(TextRoom, "krestiki-noliki.text-room", QtWarningMsg)

QList<QWidget *> Controls(const QWidget &container) {
    return container.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

// A group box that places its controls itself, rather than by a layout.
bool HoldsPlaced(const QWidget &control) {
    return qobject_cast<const QGroupBox *>(&control) && !control.layout();
}

// The caption stands on the frame's line, as far in from its right end as from its left.
int CaptionWidth(const QGroupBox &box) {
    return box.fontMetrics().size(Qt::TextShowMnemonic, box.title()).width() +
           2 * TClassicStyle::CaptionLeft;
}

} // namespace

void TRoom::Design(QWidget &container) {
    for (QWidget *control : Controls(container)) {
        if (control->isWindow())
            continue;
        Designs.insert(control, control->geometry());
        if (HoldsPlaced(*control))
            Design(*control);
    }
}

QSize TRoom::Extent(const QList<QRect> &rects) {
    QSize extent(0, 0);
    for (const QRect &rect : rects)
        extent = extent.expandedTo(QSize(rect.right() + 1, rect.bottom() + 1));
    return extent;
}

QSize TRoom::Arrange(QWidget &container) {
    Places places;
    const QSize extent = Fit(container, places);
    Apply(container, places);
    QList<QRect> designed;
    for (QWidget *control : Controls(container))
        if (Designs.contains(control))
            designed << Designs[control];
    return (extent - Extent(designed)).expandedTo(QSize(0, 0));
}

// What a control's text needs; a control without a text of its own keeps its designed size.
QSize TRoom::Need(QWidget &control, Places &places) {
    const QSize designed = Designs.value(&control).size();
    QSize need = designed;
    if (auto *label = qobject_cast<TLabel *>(&control)) {
        if (label->AutoSize())
            need = label->sizeHint();
    } else if (qobject_cast<QPushButton *>(&control)) {
        // Room beside the text as well as the style's frame, so that it does not touch the edges.
        const int beside =
            2 * control.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &control);
        need = designed.expandedTo(control.sizeHint() + QSize(beside, 0));
    } else if (auto *box = qobject_cast<QGroupBox *>(&control)) {
        need = designed.expandedTo(QSize(CaptionWidth(*box), 0));
        if (box->layout()) {
            need = need.expandedTo(box->layout()->totalMinimumSize());
        } else {
            // The controls inside keep their designed margin below them, and as much right of
            // them as left.
            QList<QRect> inside;
            int left = designed.width();
            for (QWidget *held : Controls(control)) {
                if (Designs.contains(held)) {
                    inside << Designs[held];
                    left = std::min(left, Designs[held].left());
                }
            }
            const int below = designed.height() - Extent(inside).height();
            const QSize held = Fit(control, places);
            need = need.expandedTo(QSize(held.width() + left, held.height() + below));
        }
    }
    need = need.expandedTo(Reached.value(&control));
    Reached.insert(&control, need);
    return need;
}

// Left to right first: a control moves right by as much as the controls left of it in its rows
// have grown, and then down by as much as those above it in its new columns have.
QSize TRoom::Fit(QWidget &container, Places &places) {
    QList<QWidget *> controls;
    for (QWidget *control : Controls(container))
        if (Designs.contains(control))
            controls << control;
    QHash<QWidget *, QSize> taken; // the designed size, or the grown one where larger
    for (QWidget *control : controls) {
        const QSize need = Need(*control, places);
        places.insert(control, QRect(Designs[control].topLeft(), need));
        taken.insert(control, need.expandedTo(Designs[control].size()));
    }
    const auto across = [&](QWidget *a, QWidget *b) {
        return Designs[a].top() <= Designs[b].bottom() && Designs[b].top() <= Designs[a].bottom();
    };
    std::ranges::sort(controls, {}, [&](QWidget *c) { return Designs[c].left(); });
    for (QWidget *control : controls) {
        const QRect designed = Designs[control];
        for (QWidget *left : controls) {
            const QRect before = Designs[left];
            if (before.right() < designed.left() && across(left, control)) {
                const int gap = designed.left() - before.right() - 1;
                const int x = places[left].left() + taken[left].width() + gap;
                places[control].moveLeft(std::max(places[control].left(), x));
            }
        }
    }
    const auto below = [&](QWidget *a, QWidget *b) {
        const int aLeft = places[a].left(), aRight = aLeft + taken[a].width();
        const int bLeft = places[b].left(), bRight = bLeft + taken[b].width();
        return aLeft < bRight && bLeft < aRight;
    };
    std::ranges::sort(controls, {}, [&](QWidget *c) { return Designs[c].top(); });
    for (QWidget *control : controls) {
        const QRect designed = Designs[control];
        for (QWidget *above : controls) {
            const QRect before = Designs[above];
            if (before.bottom() < designed.top() && below(above, control)) {
                const int gap = designed.top() - before.bottom() - 1;
                const int y = places[above].top() + taken[above].height() + gap;
                places[control].moveTop(std::max(places[control].top(), y));
            }
        }
    }
    QList<QRect> taking;
    for (QWidget *control : controls)
        taking << QRect(places[control].topLeft(), taken[control]);
    return Extent(taking);
}

// Right to left, a place is mirrored inside its parent's width, as the parent stands once placed.
void TRoom::Apply(QWidget &container, const Places &places) const {
    for (QWidget *control : Controls(container)) {
        if (!places.contains(control))
            continue;
        QRect place = places[control];
        const QRect designed = Designs.value(control);
        if (place.size() != designed.size() && place.size() != control->size()) {
            qCDebug(TextRoom).noquote()
                << control->objectName() << "grew by" << place.width() - designed.width() << "x"
                << place.height() - designed.height() << "to" << place.size();
        }
        if (container.layoutDirection() == Qt::RightToLeft)
            place.moveLeft(container.width() - place.left() - place.width());
        control->setGeometry(place);
        if (HoldsPlaced(*control))
            Apply(*control, places);
    }
}
