#!/bin/bash
# SPDX-License-Identifier: MIT
# The release's .deb and .rpm, as the recipes built them from the source
# tarball: what each holds and with which modes, that each program runs
# once unpacked or installed and loads the C library alone, that the
# binary is stripped and hardened, that lintian and rpmlint find nothing
# to say, and that Debian's copyright file holds LICENSE in its form.
# Whether two builds give the same bytes is the release's to check, where
# the release is made (.ci/run).
# usage: package.sh BUILD_DIR NAME (NAME: daylist-VERSION)
build=$1 name=$2
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
version=${name#daylist-}
deb=$(compgen -G "$build/daylist_${version}_*.deb")
rpm=$(compgen -G "$build/daylist-$version-*.rpm")
[[ -f $deb && -f $rpm ]] || { echo "no .deb and .rpm of $version in $build: build the release target first"; exit 1; }

# runs_pinned PROGRAM WHAT: the program writes one known day, or WHAT fails.
runs_pinned() {
    local out
    out=$(TZ=UTC bash "$tests_dir/pinned.sh" @$DAYLIST_SUNDAY "$1" -n 1 -week-headings=false) || true
    [[ $out == "2026-12-27 w52 Sun  " ]] || fail "$2 program wrote: $out"
}
# loose_modes LISTING: the entries of an ls -l style listing (mode first,
# path last) whose mode is not 0755 for folders and the program, 0644 else.
loose_modes() {
    awk '{ want = ($1 ~ /^d/ || $NF ~ /bin\/daylist$/) ? "rwxr-xr-x" : "rw-r--r--"
           if (substr($1, 2, 9) != want) print $1 " " $NF }' <<<"$1"
}
# hardened PROGRAM WHAT: stripped to the last section, and PIE, stack
# protector, read-only relocations and immediate binding. Fortification
# may find nothing to protect: daylist's calls write into buffers it
# proves large enough, or into memory from the allocator.
hardened() {
    file "$1" | grep -q ', stripped' || fail "$2 binary is not stripped"
    readelf -S "$1" | grep -q '\.comment' && fail "$2 binary keeps its .comment section"
    local report property
    report=$(hardening-check "$1" || true)
    for property in "Position Independent Executable" "Stack protected" "Read-only relocations" \
        "Immediate binding"; do
        grep -q "^ $property: yes" <<<"$report" || fail "$2 binary: $(grep "$property" <<<"$report")"
    done
    grep -Eq "^ Fortify Source functions: (yes|no, only unprotected functions found!)" <<<"$report" ||
        fail "$2 binary: $(grep Fortify <<<"$report")"
}

# The .deb: Debian's folders, the documents debhelper writes, its
# dependency from dpkg-shlibdeps, which README gives.
listing=$(dpkg-deb -c "$deb")
got=$(awk '$1 !~ /^d/ { sub(/^\./, "", $NF); print $NF }' <<<"$listing" | sort)
want=$( (installed_files "$build" /usr share/zsh/vendor-completions
    printf '%s\n' /usr/share/doc/daylist/copyright /usr/share/doc/daylist/changelog.gz) | sort)
[[ $got == "$want" ]] || fail "the .deb holds: $got"$'\n'"expected: $want"
wrong=$(loose_modes "$listing")
[[ -z $wrong ]] || fail "modes in the .deb: $wrong"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == "libc6 (>= "* ]] || fail "the .deb depends on: ${depends:-nothing}"
grep -qF "\`$depends\`" "$source_dir/README.md" || fail "README does not give the .deb's dependency, $depends"
dpkg-deb -x "$deb" "$work/deb"
runs_pinned "$work/deb/usr/bin/daylist" "the .deb's"
needs_c_library_alone "$work/deb/usr/bin/daylist" "the .deb's"
hardened "$work/deb/usr/bin/daylist" "the .deb's"
zcat "$work/deb/usr/share/doc/daylist/changelog.gz" | head -n 1 |
    grep -q "^daylist ($version) " || fail "the .deb's changelog does not start with $version"
# The licence as a field: its lines indented, a blank line as " .", so
# that no empty line stands inside the field.
want=$(sed -n '/^Permission/,$p' "$source_dir/LICENSE" | sed 's/^$/./; s/^/ /')
got=$(awk 'found; /^License: Expat$/ && ++seen == 2 { found = 1 }' "$work/deb/usr/share/doc/daylist/copyright")
[[ $got == "$want" ]] || fail "the .deb's copyright holds the licence as: $got"
# Every tag lintian gives fails the check, but for the one of severity
# info on fortification above.
tags=$(TMPDIR=$work lintian --pedantic --display-info "$deb" 2>&1 |
    grep -v '^I: daylist: hardening-no-fortify-functions ' | grep -v '^running with root' || true)
[[ -z $tags ]] || fail "lintian: $tags"

# The .rpm: the folders of Fedora's zsh, the licence where Fedora keeps
# it, glibc as rpmbuild finds it, no folder but its own.
listing=$(rpm -qplv "$rpm")
got=$(awk '$1 !~ /^d/ { print $NF }' <<<"$listing" | sort)
want=$( (installed_files "$build" /usr share/zsh/site-functions
    printf '%s\n' /usr/share/doc/daylist/NEWS.md /usr/share/licenses/daylist/LICENSE) | sort)
[[ $got == "$want" ]] || fail "the .rpm holds: $got"$'\n'"expected: $want"
owned=$(awk '$1 ~ /^d/ { print $NF }' <<<"$listing" | tr '\n' ' ')
[[ $owned == "/usr/share/doc/daylist /usr/share/licenses/daylist " ]] || fail "the .rpm owns the folders: $owned"
wrong=$(loose_modes "$listing")
[[ -z $wrong ]] || fail "modes in the .rpm: $wrong"
[[ $(rpm -qp --queryformat '%{LICENSE}' "$rpm") == MIT ]] || fail "the .rpm declares no licence"
rpm -qp --requires "$rpm" | grep -q '^libc\.so\.6' || fail "the .rpm requires no glibc"
[[ -z $(rpm -qp --scripts "$rpm") ]] || fail "the .rpm runs scripts: $(rpm -qp --scripts "$rpm")"
mkdir "$work/rpm-files"
(cd "$work/rpm-files" && rpm2cpio "$rpm" | cpio -idm --quiet) || fail "rpm2cpio could not unpack $rpm"
runs_pinned "$work/rpm-files/usr/bin/daylist" "the .rpm's"
needs_c_library_alone "$work/rpm-files/usr/bin/daylist" "the .rpm's"
hardened "$work/rpm-files/usr/bin/daylist" "the .rpm's"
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
    runs_pinned "$work/rpm/usr/bin/daylist" "the installed .rpm's"
fi
# Debian's rpmlint needs Fedora's settings. no-signature: a release is
# signed by whoever publishes it; no-packager-tag and no-group-tag: Fedora
# forbids both tags; no-manual-page-for-binary: Debian's rpmlint compares
# man page sections, not names, with the programs; no-url-tag: a build
# without DAYLIST_HOMEPAGE names no page.
printf '%s\n' 'CompressExtension = "gz"' 'ValidLicenses = ["MIT"]' >"$work/rpmlint.toml"
unnamed="no-signature|E: no-packager-tag|E: no-group-tag"
[[ -n $(rpm -qp --queryformat '%{URL}' "$rpm" | grep -v '(none)') ]] || unnamed+="|W: no-url-tag"
findings=$(rpmlint -c "$work/rpmlint.toml" "$rpm" 2>&1 | grep -E '^daylist[^ ]*: [EW]: ' |
    grep -Ev ": (E: $unnamed|W: no-manual-page-for-binary daylist)$" || true)
[[ -z $findings ]] || fail "rpmlint: $findings"

finish "$(basename "$deb") and $(basename "$rpm") are clean and hardened"
