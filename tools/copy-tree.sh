#!/bin/bash
# SPDX-License-Identifier: MIT
# Copies the work tree at SOURCE into the folder DEST, as it stands (git's
# own folder among it), but for build folders and the Unicode generator's
# node_modules: what CI and tools/in-debian.sh build and test elsewhere.
# usage: copy-tree.sh SOURCE DEST
set -euo pipefail
tar -C "$1" --exclude='./build*' --exclude=./tools/unicode/node_modules -cf - . | tar -C "$2" -xf -
