#!/bin/bash
# SPDX-License-Identifier: MIT
# Names each test that was skipped in the build folders given, with the
# reason it wrote (a line that starts "skipped: "), from the log of its
# build's last test run. A disabled test's reason is configure's to say.
# usage: not-run.sh BUILD_DIR...
for build; do
    log=$build/Testing/Temporary/LastTest.log
    [[ -f $log ]] || continue
    awk -v build="$build" '/^[0-9]+\/[0-9]+ Test: / { name = $3 }
        /^skipped: / { print "skipped in " build ": " name ": " substr($0, 10) }' "$log"
done
