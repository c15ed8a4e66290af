#!/bin/bash
# SPDX-License-Identifier: MIT
# The three packages cpack makes, the .deb, the .rpm and the binary tarball:
# what each holds and with which modes, that each program runs once
# installed or unpacked, that lintian and rpmlint find nothing to say, that
# the binary is stripped and hardened, that a package is not made without
# the tools its dependencies are found with, and that the checksums hold.
# Whether two builds give the same bytes is the release's to check, where
# the release is made (.ci/run).
# usage: package.sh BUILD_DIR
build=$1
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
pinned=$tests_dir/pinned.sh

# Under umask 077, as an admin's may be: every mode must still be as below.
made=$(cd "$build" && umask 077 && cpack -G "DEB;RPM;TGZ" -B "$work/out" 2>&1) || { echo "$made"; exit 1; }
deb=$(compgen -G "$work/out/daylist_*.deb")
rpm=$(compgen -G "$work/out/daylist-*.rpm")
tgz=$(compgen -G "$work/out/daylist-*-linux-gnu.tar.gz")

# runs_pinned PROGRAM WHAT: the program writes one known day, or WHAT fails.
runs_pinned() {
    local out
    out=$(TZ=UTC bash "$pinned" @$DAYLIST_SUNDAY "$1" -n 1 -week-headings=false) || true
    [[ $out == "2026-12-27 w52 Sun  " ]] || fail "$2 program wrote: $out"
}
# loose_modes LISTING: the entries of an ls -l style listing (mode first,
# path last) whose mode is not 0755 for folders and the program, 0644 else.
loose_modes() {
    awk '{ want = ($1 ~ /^d/ || $NF ~ /bin\/daylist$/) ? "rwxr-xr-x" : "rw-r--r--"
           if (substr($1, 2, 9) != want) print $1 " " $NF }' <<<"$1"
}

# The zsh completion's folder where the build was told one; else each
# package's own, written out below.
zsh=$(configured_zsh_folder "$build")
# The .deb: Debian's folders, its dependencies from dpkg-shlibdeps.
listing=$(dpkg-deb -c "$deb")
got=$(awk '$1 !~ /^d/ { sub(/^\./, "", $NF); print $NF }' <<<"$listing" | sort)
want=$(installed_files "$build" /usr "${zsh:-share/zsh/vendor-completions}")
[[ $got == "$want" ]] || fail "the .deb holds: $got"$'\n'"expected: $want"
wrong=$(loose_modes "$listing")
[[ -z $wrong ]] || fail "modes in the .deb: $wrong"
# dpkg-shlibdeps computes them from the C library's symbols the program
# uses; README says which releases that lets the .deb install on.
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == "libc6 (>= "* ]] || fail "the .deb depends on: ${depends:-nothing}"
grep -qF "\`$depends\`" "$source_dir/README.md" || fail "README does not give the .deb's dependency, $depends"
dpkg-deb -x "$deb" "$work/deb"
program=$work/deb$(installed_program "$build" /usr)
runs_pinned "$program" "the .deb's"
needs_c_library_alone "$program" "the .deb's"
zcat "$work/deb/usr/share/doc/daylist/changelog.gz" | head -n 1 |
    grep -q "^daylist ($(dpkg-deb -f "$deb" Version)) " || fail "changelog does not start with this version"
# Every tag lintian gives fails the check, but for this one, of severity
# info: hardening-no-fortify-functions. Fortification checks a call whose
# destination's size the compiler knows without proving it suffices;
# daylist's calls write into buffers it proves large enough, or into memory
# from the allocator, so none gets a checking variant.
# lintian leaves files in TMPDIR, which goes with the work folder.
tags=$(TMPDIR=$work lintian --pedantic --display-info "$deb" 2>&1 |
    grep -v '^I: daylist: hardening-no-fortify-functions ' | grep -v '^running with root' || true)
[[ -z $tags ]] || fail "lintian: $tags"

# The binary, as every package holds it: stripped to the last section, and
# PIE, stack protector, read-only relocations and immediate binding. The
# control-flow line says no on Debian 12 whatever the flags: the C library's
# start files carry no CET marking.
file "$program" | grep -q ', stripped' || fail "the binary is not stripped"
readelf -S "$program" | grep -q '\.comment' && fail "the binary keeps its .comment section"
report=$(hardening-check "$program" || true)
for property in "Position Independent Executable" "Stack protected" "Read-only relocations" \
    "Immediate binding"; do
    grep -q "^ $property: yes" <<<"$report" || fail "hardening-check: $(grep "$property" <<<"$report")"
done
grep -Eq "^ Fortify Source functions: (yes|no, only unprotected functions found!)" <<<"$report" ||
    fail "hardening-check: $(grep Fortify <<<"$report")"

# The .rpm: the folders of Fedora's zsh, glibc as rpmbuild finds it, no
# folder but its own, installed by rpm into a scratch root and run there.
listing=$(rpm -qplv "$rpm")
got=$(awk '$1 !~ /^d/ { print $NF }' <<<"$listing" | sort)
want=$(installed_files "$build" /usr "${zsh:-share/zsh/site-functions}")
[[ $got == "$want" ]] || fail "the .rpm holds: $got"$'\n'"expected: $want"
owned=$(awk '$1 ~ /^d/ { print $NF }' <<<"$listing")
[[ $owned == /usr/share/doc/daylist ]] || fail "the .rpm owns the folders: $owned"
wrong=$(loose_modes "$listing")
[[ -z $wrong ]] || fail "modes in the .rpm: $wrong"
[[ $(rpm -qp --queryformat '%{LICENSE}' "$rpm") == MIT ]] || fail "the .rpm declares no licence"
rpm -qp --requires "$rpm" | grep -q '^libc\.so\.6' || fail "the .rpm requires no glibc"
[[ -z $(rpm -qp --scripts "$rpm") ]] || fail "the .rpm runs scripts: $(rpm -qp --scripts "$rpm")"
# The program as the package file holds it.
mkdir "$work/rpm-files"
(cd "$work/rpm-files" && rpm2cpio "$rpm" | cpio -idm --quiet) || fail "rpm2cpio could not unpack $rpm"
program=$work/rpm-files$(installed_program "$build" /usr)
runs_pinned "$program" "the .rpm's"
needs_c_library_alone "$program" "the .rpm's"
# Installed by rpm into a scratch root, where this user may make one: as
# root, or as root of a user namespace of its own (rpm 4.20 refuses --root
# to anyone else).
rpm_as_root=(rpm)
if [[ $EUID != 0 ]]; then
    rpm_as_root=()
    unshare -r true 2>/dev/null && rpm_as_root=(unshare -r rpm)
fi
if ((${#rpm_as_root[@]} == 0)); then
    echo "not checked: rpm's install into a scratch root, which needs root or a user namespace"
else
    mkdir "$work/rpm"
    "${rpm_as_root[@]}" --root "$work/rpm" --dbpath /rpmdb -i --nodeps "$rpm" 2>/dev/null ||
        fail "rpm could not install $rpm"
    got=$("${rpm_as_root[@]}" --root "$work/rpm" --dbpath /rpmdb -ql daylist | grep -v '/daylist$' || true)
    [[ $got == *"${zsh:-share/zsh/site-functions}/_daylist"* ]] || fail "rpm installed: $got"
    runs_pinned "$work/rpm$(installed_program "$build" /usr)" "the installed .rpm's"
fi
# Debian's rpmlint needs two of Fedora's settings. no-signature: a release
# is signed by whoever publishes it; no-manual-page-for-binary: Debian's
# rpmlint compares man page sections, not names, with the programs.
printf '%s\n' 'CompressExtension = "gz"' 'ValidLicenses = ["MIT"]' >"$work/rpmlint.toml"
findings=$(rpmlint -c "$work/rpmlint.toml" "$rpm" 2>&1 | grep -E '^daylist[^ ]*: [EW]: ' |
    grep -Ev ': (E: no-signature|W: no-manual-page-for-binary daylist)$' || true)
[[ -z $findings ]] || fail "rpmlint: $findings"
# A lone .rpm in a folder whose path holds a blank, where rpmbuild cannot
# work: the same bytes, and nothing left in TMPDIR (one without a blank,
# where the package's link goes).
if [[ $work == *' '* ]]; then
    echo "not checked: a lone .rpm's TMPDIR, since the work folder's path holds a blank"
else
    mkdir "$work/own-tmp"
    made=$(cd "$build" && TMPDIR=$work/own-tmp cpack -G RPM -B "$work/lone rpm" 2>&1) || fail "a lone .rpm: $made"
    cmp -s "$rpm" "$work/lone rpm/$(basename "$rpm")" || fail "a lone .rpm beside a blank differs from $rpm"
    left=$(ls -A "$work/own-tmp")
    [[ -z $left ]] || fail "a lone .rpm left in TMPDIR: $left"
    # A relative TMPDIR, from the folder cpack runs in.
    made=$(cd "$work" && TMPDIR=own-tmp cpack --config "$build/CPackConfig.cmake" -G RPM \
        -B "$work/lone rpm, relative TMPDIR" 2>&1) || fail "a lone .rpm with a relative TMPDIR: $made"
    cmp -s "$rpm" "$work/lone rpm, relative TMPDIR/$(basename "$rpm")" ||
        fail "a lone .rpm with a relative TMPDIR differs from $rpm"
    left=$(ls -A "$work/own-tmp")
    [[ -z $left ]] || fail "a lone .rpm with a relative TMPDIR left in it: $left"
fi

# The binary tarball: the prefix's folders at its top, no folder entries, so
# that unpacking into /usr/local or ~/.local changes no folder's mode.
listing=$(tar -tvzf "$tgz")
got=$(awk '{ print "/" $NF }' <<<"$listing" | sort)
want=$(installed_files "$build" / "${zsh:-share/zsh/site-functions}")
[[ $got == "$want" ]] || fail "the binary tarball holds: $got"$'\n'"expected: $want"
wrong=$(loose_modes "$listing")
[[ -z $wrong ]] || fail "modes in the binary tarball: $wrong"
awk '$2 != "0/0" { exit 1 }' <<<"$listing" || fail "the binary tarball's files are not root's"
mkdir "$work/local"
tar -C "$work/local" -xzf "$tgz"
runs_pinned "$work/local$(installed_program "$build" /)" "the binary tarball's"

# Without a tool its dependencies are found with, or one that may not be
# run, the package step stops before that package and names every tool it
# lacks, with its package; a package asked for after it is not made.
path=$(path_without dpkg-shlibdeps file rpmbuild)
# dpkg-shlibdeps without its run bit: cpack's own look-up passes it by.
cp "$(command -v dpkg-shlibdeps)" "$path/dpkg-shlibdeps"
chmod a-x "$path/dpkg-shlibdeps"
deb_needs="the DEB needs dpkg-shlibdeps (the dpkg-dev package), file (the file package)"
rpm_needs="the RPM needs rpmbuild (the rpm package)"
# Configure names them all, for every package a plain cpack makes.
said=$(PATH=$path cmake -S "$source_dir" -B "$work/configured" "-DCPACK_GENERATOR=DEB;RPM" 2>&1 | tr -s ' \n' '  ')
[[ $said == *"Packaging: $deb_needs; $rpm_needs, not on PATH"* ]] ||
    fail "configure without the package tools said: $said"
# A plain configure, which asks for no package, names none.
said=$(PATH=$path cmake -S "$source_dir" -B "$work/plain" 2>&1)
[[ $said != *"Packaging:"* && $said != *Warning* ]] || fail "a plain configure without the package tools said: $said"
while IFS='|' read -r generators wanted; do
    if message=$(cd "$build" && PATH=$path cpack -G "$generators" -B "$work/without" 2>&1); then
        fail "the package step for $generators without its tools succeeded"
    fi
    # The first error said is this one; cpack adds only that it stopped.
    first=$(grep -m 1 -A 3 'Error' <<<"$message" | tr -s ' \n' '  ')
    [[ $first == *"packaging: $wanted, not on PATH"* && $message != *"Problem compressing"* ]] ||
        fail "the package step for $generators without its tools said: $message"
done <<ROWS
DEB|$deb_needs
RPM|$rpm_needs
DEB;RPM;TGZ|$deb_needs
RPM;TGZ|$rpm_needs
ROWS
compgen -G "$work/without/daylist*" >/dev/null && fail "a package step without its tools wrote a package"

# The checksums cpack writes beside the packages check and list all three.
(cd "$work/out" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not check"
[[ $(cut -d ' ' -f 3 "$work/out/SHA256SUMS" | tr '\n' ' ') == \
    "$(cd "$work/out" && ls daylist*.deb daylist*.rpm daylist*.tar.gz | sort | tr '\n' ' ')" ]] ||
    fail "SHA256SUMS lists: $(cat "$work/out/SHA256SUMS")"

finish "$(basename "$deb"), $(basename "$rpm") and $(basename "$tgz") are clean and hardened"
