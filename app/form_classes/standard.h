// SPDX-License-Identifier: MIT
// The controls Qt has as the form wants them, under the form's own names.
#pragma once

#include <QGroupBox>
#include <QPushButton>

using TButton = QPushButton;
using TGroupBox = QGroupBox;
