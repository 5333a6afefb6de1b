// SPDX-License-Identifier: MIT
// The few pieces of a classic desktop form that the game window is made of, over Qt Widgets:
// what the window and its form description need, and nothing more.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

using TButton = QPushButton;
using TGroupBox = QGroupBox;

// A text on the form. With AutoSize it takes the size of its text, its left edge fixed; a
// disabled label draws its text greyed and engraved, whatever its background.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);

    bool AutoSize() const { return AutoSizing; }
    void SetAutoSize(bool autoSize);

    int FontHeight() const { return font().pixelSize(); }
    void SetFontHeight(int pixels);

    // A click from any source: it counts only while the label is enabled.
    void Press();

    // Whether the form binds the label's click to a handler.
    bool TakesClicks() const;

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool AutoSizing = true;
    bool Pressed = false;
};

// A framed group of radio buttons, one per item, one below the other; ItemIndex is the
// selected item, -1 for none.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)

public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    QStringList Items() const;
    void SetItems(const QStringList &items);

    int ItemIndex() const { return Buttons->checkedId(); }
    void SetItemIndex(int index);

private:
    QButtonGroup *Buttons;
    int IndexBeforeItems = -1;
};

// A top-level form. OuterGeometry places and sizes the whole frame, title bar included; a button
// accelerator also answers its letter typed without Alt.
class TForm : public QWidget, private QAbstractNativeEventFilter {
    Q_OBJECT
    Q_PROPERTY(QRect OuterGeometry READ OuterGeometry WRITE SetOuterGeometry)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

public:
    explicit TForm(QWidget *parent = nullptr);

    QRect OuterGeometry() const { return Outer; }
    void SetOuterGeometry(const QRect &outer);

    int FontHeight() const { return font().pixelSize(); }
    void SetFontHeight(int pixels);

    // The first show waits, briefly, for the window manager to tell the frame's widths, so that
    // the window is mapped at its outer size at once.
    void setVisible(bool visible) override;

signals:
    // Once the form description has been read, before the form is first shown.
    void Create();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void AskFrameExtents();
    std::optional<QMargins> FrameExtents() const;
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *result) override;
    void ShowAtFrameExtents(const std::optional<QMargins> &frame);
    void ApplyFrameExtents(const QMargins &frame);

    QRect Outer;
    bool OuterSizeApplied = false;
    bool AwaitingFrameExtents = false;
    std::uint32_t FrameExtentsAtom = 0;
};

// The look of a classic group box: the caption sits on the frame's top line, which is broken
// behind it. Everything else is the application's own style.
class TGroupBoxStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;

private:
    static constexpr int CaptionLeft = 8;
    static constexpr int CaptionGap = 2;
};

// The program: its title and its one main form.
class TApplication {
public:
    TApplication(int &argc, char **argv);

    void Initialize();
    void SetTitle(const QString &title);

    // The form becomes the main form, which the application owns.
    template <typename Form> void CreateForm(Form *&reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        MainForm = std::move(form);
    }

    // Shows the main form and runs the event loop until it is closed.
    int Run();

private:
    QApplication App;
    std::unique_ptr<QWidget> MainForm;
};

// Whether a modal box stands over the widget's window, which then takes no input from any
// source: a screen reader's actions and a button's delayed click must be held back as the mouse
// and the keys are.
bool BlockedByModalBox(const QWidget *widget);

// A modal box with the application title as caption, no icon and one "OK" button.
void ShowMessage(const QString &text);

QString IntToStr(std::int32_t value);

// Words for a screen reader, never seen on screen: each text given to Announce is spoken as a
// notification. Readers speak a notification when it is shown, so it is hidden and shown again.
class TAnnouncement : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncement(QWidget *parent = nullptr);

    QString Text() const { return Said; }
    void Announce(const QString &text);

private:
    QString Said;
};
