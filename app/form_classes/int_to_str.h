// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>

inline QString IntToStr(std::int32_t value) { return QString::number(value); }
