#!/bin/bash
# SPDX-License-Identifier: MIT
# run.sh's comparison with the host's build, which holds each static
# program, holds it for real: beside the host's own build a case passes,
# beside a host that writes one line more, or ends with another status, it
# fails.
# usage: host_differs.sh RUN_SH BINDIR SLOW_READER WRITE_FAULTS
run=$1 bindir=$2 reader=$3 faults=$4
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
mkdir "$work/more" "$work/status"
printf '#!/bin/bash\n"%s" "$@"\necho one line more\n' "$bindir/daylist" >"$work/more/daylist"
printf '#!/bin/bash\n"%s" "$@"\nexit 3\n' "$bindir/daylist" >"$work/status/daylist"
chmod +x "$work/more/daylist" "$work/status/daylist"
for name in english_week finnish; do
    bash "$run" "$bindir" "$reader" "$faults" LD_ "$name" "$bindir" >"$work/said" ||
        fail "$name failed beside the host's own build: $(cat "$work/said")"
    for host in more status; do
        bash "$run" "$bindir" "$reader" "$faults" LD_ "$name" "$work/$host" >"$work/said" &&
            fail "$name passed beside a host whose daylist differs ($host)"
    done
done
finish "a program that differs from the host's build fails each case"
