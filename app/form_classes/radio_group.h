// SPDX-License-Identifier: MIT
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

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
