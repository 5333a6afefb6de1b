#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs the installed Orca with all its debug output in LOG, written line by line.

Usage: orca_driver.py LOG [--speech]. Unlike the orca launcher this neither minds another Orca
of the same user nor buffers its log. There is no speech server unless --speech asks for Orca's
default settings, which speak through speech-dispatcher: Orca logs every SPEECH OUTPUT line
either way.
It does what the orca launcher does before Orca's main loop, with what Orca 43 and 48 both
have: the debug switches, the settings manager's activate() and orca.main(); only the
manager's accessor was renamed, from getManager to get_manager.
"""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF  # Orca 43 would log every event as well
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca, settings_manager  # noqa: E402  (read the debug settings when imported)

get_manager = getattr(settings_manager, "get_manager", None) or settings_manager.getManager
silent = {"speechServerFactory": "", "speechFactoryModules": []}
get_manager().activate(None, {} if "--speech" in sys.argv[2:] else silent)
sys.exit(orca.main())
