// SPDX-License-Identifier: MIT
#include "form_classes/group_box_style.h"

#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

// The caption stands where the classic desktop draws it, at 8 pixels from the left, with room
// for the line's gap, or as far from the right right to left; the frame's top line runs through
// its middle.
QRect TGroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                     SubControl part, const QWidget *widget) const {
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box || box->text.isEmpty() ||
        (box->subControls & SC_GroupBoxCheckBox))
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QSize text = box->fontMetrics.size(Qt::TextShowMnemonic, box->text);
    const QRect caption = visualRect(
        box->direction, box->rect,
        QRect(CaptionLeft - CaptionGap, 0, text.width() + 2 * CaptionGap, text.height()));
    switch (part) {
    case SC_GroupBoxLabel: return caption;
    case SC_GroupBoxFrame: return box->rect.adjusted(0, caption.center().y(), 0, 0);
    default: return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

void TGroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                        QPainter *painter, const QWidget *widget) const {
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box || box->text.isEmpty() ||
        (box->subControls & SC_GroupBoxCheckBox)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
    if (box->subControls & SC_GroupBoxFrame) {
        // Etched, as the classic desktop draws it; the styles' own frames keep room above
        // themselves for the caption.
        painter->save();
        painter->setClipRegion(QRegion(box->rect).subtracted(caption));
        qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget),
                       box->palette, true, 1, 0);
        painter->restore();
    }
    if (box->subControls & SC_GroupBoxLabel)
        drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                     box->state & State_Enabled, box->text, QPalette::WindowText);
}
