// SPDX-License-Identifier: MIT
// The session bus, asked once before Qt connects to it: libdbus waits for the bus to answer with
// no time limit, and a stopped bus, or a socket someone listens on and never answers, would keep
// the window from opening at all.
#pragma once

#include <QString>

// The session bus that libdbus would connect to, where it takes the connection but does not
// answer the handshake and the first call in time: as the player's environment names it. Empty
// where it answers, where it refuses the connection or there is none, and where its address is
// of a kind that is not asked here.
QString SilentSessionBus();
