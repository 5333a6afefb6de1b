#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs the installed Orca with all its debug output in LOG, written line by line.

Usage: orca_launch.py LOG. Unlike the orca launcher this neither minds another Orca of the same
user nor buffers its log. There is no speech server: Orca still logs every SPEECH OUTPUT line.
"""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (reads the debug settings when imported)

manager = orca.getSettingsManager()
manager.activate(None, {"speechServerFactory": "", "speechFactoryModules": []})
sys.exit(orca.main())
