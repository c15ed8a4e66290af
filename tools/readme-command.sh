#!/bin/bash
# SPDX-License-Identifier: MIT
# Prints README's command that runs `cmake --workflow --preset PRESET`, with
# what follows it on that line, as README writes it: CI and
# tools/in-debian.sh take README's own routes.
# usage: readme-command.sh PRESET
sed -n "s/^    \(.*cmake --workflow --preset $1\( .*\)\?\)$/\1/p" "$(dirname "$0")/../README.md" | head -n 1
