// SPDX-License-Identifier: MIT
#include "form_classes/classic_style.h"

#include "desktop/appearance.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

bool HighContrast() {
    const TAppearance *desktop = TAppearance::OfApplication();
    return desktop && desktop->HighContrast();
}

// WCAG 2's least contrast for what shows a control and its state, and what the colours drawn
// here aim at: the room above it keeps the smoothed edges of a ring at 3:1 as well.
constexpr double Needed = 3.0;
constexpr double Aimed = 4.5;

double Linear(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb colour) {
    return 0.2126 * Linear(qRed(colour) / 255.0) + 0.7152 * Linear(qGreen(colour) / 255.0) +
           0.0722 * Linear(qBlue(colour) / 255.0);
}

// Luminances held by value: std::minmax of two temporaries returns references to them.
double Contrast(QRgb one, QRgb other) {
    const double first = Luminance(one);
    const double second = Luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor Mixed(const QColor &from, const QColor &to, double share) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// The least mix of from toward to that stands at the aimed contrast against against; to, where
// no mix does.
QColor Legible(const QColor &from, const QColor &to, const QColor &against) {
    constexpr int Steps = 20;
    for (int step = 0; step < Steps; ++step) {
        const QColor mixed = Mixed(from, to, double(step) / Steps);
        if (Contrast(mixed.rgb(), against.rgb()) >= Aimed)
            return mixed;
    }
    return to;
}

// A drawing of the style's own on the window's colour, as the form shows it.
QImage Drawn(const QStyleOption &option, const std::function<void(QPainter &)> &draw) {
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(option.palette.color(QPalette::Window));
    QPainter painter(&image);
    painter.translate(-option.rect.topLeft());
    draw(painter);
    return image;
}

// The pixels that differ between two drawings, each as its contrast against the other.
QList<double> Changed(const QImage &before, const QImage &after) {
    QList<double> changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed << Contrast(before.pixel(x, y), after.pixel(x, y));
    return changed;
}

// A change seen plainly: as many pixels at 3:1 or more as least, whatever else the style tints
// more faintly with it. A focus needs a line as long as the round of a small radio button's
// indicator; a chosen item a dot.
bool Plain(const QList<double> &changed, qsizetype least) {
    return std::count_if(changed.begin(), changed.end(),
                         [](double value) { return value >= Needed; }) >= least;
}

constexpr qsizetype FocusLine = 24;
constexpr qsizetype Dot = 12;

QString Key(const char *what, const QStyleOption &option) {
    return u"%1 %2x%3 %4 %5"_s.arg(QLatin1StringView(what))
        .arg(option.rect.width())
        .arg(option.rect.height())
        .arg(uint(option.state))
        .arg(option.palette.cacheKey());
}

// What the style's own drawing is judged in: no pointer over it, not pressed.
constexpr QStyle::State Resting = ~(QStyle::State_MouseOver | QStyle::State_Sunken);
constexpr QStyle::State Focused = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;

// The light scheme keeps the classic look pixel for pixel, as its screenshots hold it, Fusion's
// unchosen ring at about 2.1:1 among it.
bool Light(const QPalette &palette) {
    return !HighContrast() && palette.color(QPalette::Window).lightness() > 128;
}

// In high contrast the etched frame's dark line stands out of the window, where neither of its
// lines does: Plasma's HighContrastBlack and GNOME's high contrast leave both at 1.1-1.3:1 with
// Qt 6.4 and 6.8 (controls_contrast_check, the frames' lines).
QPalette EtchedLegibly(const QPalette &given) {
    const QColor window = given.color(QPalette::Window);
    if (!HighContrast() || Contrast(given.color(QPalette::Dark).rgb(), window.rgb()) >= Needed ||
        Contrast(given.color(QPalette::Light).rgb(), window.rgb()) >= Needed)
        return given;
    QPalette etched = given;
    etched.setColor(QPalette::Dark, Legible(window, given.color(QPalette::WindowText), window));
    return etched;
}

} // namespace

// The caption stands where the classic desktop draws it, at 8 pixels from the left, with room
// for the line's gap, or as far from the right right to left; the frame's top line runs through
// its middle.
QRect TClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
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

void TClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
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
                       EtchedLegibly(box->palette), true, 1, 0);
        painter->restore();
    }
    if (box->subControls & SC_GroupBoxLabel)
        drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                     box->state & State_Enabled, box->text, QPalette::WindowText);
}

bool TClassicStyle::FocusShown(ControlElement element, const QStyleOption &option) const {
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(&option);
    if (!button)
        return true;
    QStyleOptionButton shown = *button;
    shown.state = (shown.state & Resting) | Focused;
    const QString key = Key("focus", shown) + QString::number(element);
    if (auto known = Shown.constFind(key); known != Shown.constEnd())
        return *known;
    // Drawn without the widget: a style may start a focus animation for the widget it is given.
    auto drawn = [&](const QStyleOptionButton &look) {
        return Drawn(look, [&](QPainter &painter) {
            QProxyStyle::drawControl(element, &look, &painter, nullptr);
        });
    };
    QStyleOptionButton unfocused = shown;
    unfocused.state &= ~QStyle::State_HasFocus;
    const bool plain = Plain(Changed(drawn(unfocused), drawn(shown)), FocusLine);
    Shown.insert(key, plain);
    return plain;
}

bool TClassicStyle::RingShown(const QStyleOption &option) const {
    QStyleOption resting = option;
    resting.state = (resting.state & Resting & ~(State_HasFocus | State_On)) | State_Off;
    const QString key = Key("ring", resting);
    if (auto known = Shown.constFind(key); known != Shown.constEnd())
        return *known;
    const QColor window = option.palette.color(QPalette::Window);
    const QImage drawn = Drawn(resting, [&](QPainter &painter) {
        QProxyStyle::drawPrimitive(PE_IndicatorRadioButton, &resting, &painter, nullptr);
    });
    // Most of its round, where it meets the window, stands out of it.
    int outstanding = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            outstanding += Contrast(drawn.pixel(x, y), window.rgb()) >= Needed;
    const bool plain = outstanding >= option.rect.width() + option.rect.height();
    Shown.insert(key, plain);
    return plain;
}

bool TClassicStyle::DotShown(const QStyleOption &option) const {
    QStyleOption on = option;
    on.state = (on.state & Resting & ~(State_HasFocus | State_Off)) | State_On;
    const QString key = Key("dot", on);
    if (auto known = Shown.constFind(key); known != Shown.constEnd())
        return *known;
    QStyleOption off = on;
    off.state = (off.state & ~State_On) | State_Off;
    auto drawn = [&](const QStyleOption &look) {
        return Drawn(look, [&](QPainter &painter) {
            QProxyStyle::drawPrimitive(PE_IndicatorRadioButton, &look, &painter, nullptr);
        });
    };
    const bool plain = Plain(Changed(drawn(off), drawn(on)), Dot);
    Shown.insert(key, plain);
    return plain;
}

void TClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Fusion of Qt 6.4 and 6.8 rings an unchosen item at 1.0-2.1:1 in the dark and high-contrast
    // schemes, Breeze 6 at 1.6-1.8:1 (controls_contrast_check, the unchosen item's ring).
    if (element != PE_IndicatorRadioButton || Light(option->palette))
        return;
    const QPalette &palette = option->palette;
    const QRectF round = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->save();
    // Unsmoothed, every pixel of the ring stands at the aimed contrast: smoothed, Fusion's
    // 14-pixel round keeps only 20 of its pixels at 3:1 in Breeze Dark with Qt 6.4
    // (controls_contrast_check, the unchosen item's ring).
    if (!RingShown(*option)) {
        painter->setPen(Legible(palette.color(QPalette::Window),
                                palette.color(QPalette::WindowText),
                                palette.color(QPalette::Window)));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(round);
    }
    painter->setRenderHint(QPainter::Antialiasing);
    if ((option->state & State_On) && !DotShown(*option)) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(Legible(palette.color(QPalette::Highlight), palette.color(QPalette::Text),
                                  palette.color(QPalette::Base)));
        const qreal inset = round.width() * 0.3;
        painter->drawEllipse(round.adjusted(inset, inset, -inset, -inset));
    }
    painter->restore();
}

void TClassicStyle::drawControl(ControlElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const {
    SubElement focus;
    QPalette::ColorRole ground;
    switch (element) {
    case CE_PushButton:
        focus = SE_PushButtonFocusRect;
        ground = QPalette::Button;
        break;
    case CE_RadioButton:
        focus = SE_RadioButtonFocusRect;
        ground = QPalette::Window;
        break;
    case CE_CheckBox:
        focus = SE_CheckBoxFocusRect;
        ground = QPalette::Window;
        break;
    default: QProxyStyle::drawControl(element, option, painter, widget); return;
    }
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (!button || (option->state & Focused) != Focused || FocusShown(element, *option)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The style's own faint focus gives way to a line round the focus's place, in the scheme's
    // own colour of a selection where that stands out of the control, darkened or lightened
    // toward the text's where it does not. Fusion of Qt 6.4 and 6.8 tints a focused radio item
    // at 1.1-1.4:1, and a focused button at 2.9:1 in GNOME's high contrast
    // (controls_contrast_check, the focus on the choice and on the button).
    QStyleOptionButton unfocused = *button;
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &unfocused, painter, widget);
    const QPalette &palette = option->palette;
    const QRect frame = subElementRect(focus, option, widget).intersected(option->rect);
    painter->save();
    painter->setPen(Legible(
        palette.color(QPalette::Highlight),
        palette.color(ground == QPalette::Button ? QPalette::ButtonText : QPalette::WindowText),
        palette.color(ground)));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame.adjusted(0, 0, -1, -1));
    painter->restore();
}

// A label's own background is drawn over its parent: its parent, as it paints, can outline it.
void TClassicStyle::polish(QWidget *widget) {
    QProxyStyle::polish(widget);
    if (qobject_cast<QLabel *>(widget) && widget->autoFillBackground() && widget->parentWidget())
        widget->parentWidget()->installEventFilter(this);
}

// In high contrast a label whose background stands near the window's, such as silver on white
// at 1.8:1 in GNOME's high contrast with Qt 6.8, is outlined on the window round it, where its
// own pixels stay as they are (controls_contrast_check, the cells' edges).
bool TClassicStyle::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::Paint || !watched->isWidgetType() || !HighContrast())
        return QProxyStyle::eventFilter(watched, event);
    auto *parent = static_cast<QWidget *>(watched);
    const QPalette &palette = parent->palette();
    const QColor window = palette.color(QPalette::Window);
    QPainter painter(parent);
    painter.setPen(Legible(window, palette.color(QPalette::WindowText), window));
    for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QColor ground = label->palette().color(label->backgroundRole());
        if (label->autoFillBackground() && label->isVisible() &&
            Contrast(ground.rgb(), window.rgb()) < Needed)
            painter.drawRect(label->geometry().adjusted(-1, -1, 0, 0));
    }
    return QProxyStyle::eventFilter(watched, event);
}
