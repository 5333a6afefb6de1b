// SPDX-License-Identifier: MIT
#include "form_classes/radio_group.h"

#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent), Buttons(new QButtonGroup(this)) {
    // The items share the frame's height evenly, each across the frame.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(5, 0, 5, 0);
    column->setSpacing(0);
}

QStringList TRadioGroup::Items() const {
    QStringList items;
    for (const QAbstractButton *button : Buttons->buttons())
        items << button->text();
    return items;
}

void TRadioGroup::SetItems(const QStringList &items) {
    // uic sets ItemIndex in setupUi(), but Items only later, in retranslateUi() (Qt 6.4's uic,
    // Debian 12): controls_test's radioItemsInsideTheFrame fails without this.
    const int selected = Buttons->buttons().isEmpty() ? IndexBeforeItems : ItemIndex();
    qDeleteAll(Buttons->buttons());
    for (int index = 0; index < items.size(); ++index) {
        auto *button = new QRadioButton(items[index], this);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        layout()->addWidget(button);
        Buttons->addButton(button, index);
    }
    SetItemIndex(selected);
}

void TRadioGroup::SetItemIndex(int index) {
    IndexBeforeItems = index;
    if (QAbstractButton *button = Buttons->button(index))
        button->setChecked(true);
}
