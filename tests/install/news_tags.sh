#!/bin/bash
# SPDX-License-Identifier: MIT
# news.sh, given small repositories of its own: a release tagged by an
# annotated tag on its commit passes; a lightweight tag, an annotated tag
# on another commit and a release heading changed after its commit fail,
# each with its reason; a checkout owned by another user is read as well.
# usage: news_tags.sh SOURCE_DIR
# shellcheck source=../lib.sh
. "$(dirname "$0")/../lib.sh"
news=$1/tests/install/news.sh
# As news.sh itself, told without running git, which a build of the
# tarball must never do.
if [[ ! -e $1/.git ]]; then
    echo "skipped: not the top of a git checkout, where news.sh reads nothing"
    exit 77
fi
export GIT_AUTHOR_NAME=test GIT_AUTHOR_EMAIL=test@daylist.invalid GIT_COMMITTER_NAME=test \
    GIT_COMMITTER_EMAIL=test@daylist.invalid GIT_CONFIG_NOSYSTEM=1
# repository NAME: a repository whose first commit releases 1.0.0 and whose
# second changes a file, its path.
repository() {
    local repo=$work/$1
    git init -q "$repo"
    echo 'project(daylist VERSION 1.0.0 LANGUAGES CXX)' >"$repo/CMakeLists.txt"
    printf '## 1.0.0 (2027-01-01 00:00 UTC)\n' >"$repo/NEWS.md"
    git -C "$repo" add . && git -C "$repo" commit -qm "Version 1.0.0"
    echo more >"$repo/README.md"
    git -C "$repo" add . && git -C "$repo" commit -qm "More"
    echo "$repo"
}
# news_says NAME WANT: news.sh in repository NAME fails and says WANT, or passes if WANT is empty.
news_says() {
    local said status=0
    said=$(bash "$news" "$work/$1" 1.0.0 2>&1) || status=$?
    if [[ -z $2 ]]; then
        [[ $status == 0 ]] || fail "$1: news.sh failed: $said"
    else
        [[ $status != 0 && $said == *"$2"* ]] || fail "$1: status $status, said: $said"
    fi
}
repo=$(repository annotated)
git -C "$repo" tag -a v1.0.0 -m "daylist 1.0.0" HEAD~1
news_says annotated ""
repo=$(repository lightweight)
git -C "$repo" tag v1.0.0 HEAD~1
news_says lightweight "v1.0.0 is not an annotated tag"
repo=$(repository elsewhere)
git -C "$repo" tag -a v1.0.0 -m "daylist 1.0.0" HEAD
news_says elsewhere "v1.0.0 is not on its release commit"
repo=$(repository heading)
printf '## 1.0.0 (2027-01-01 00:15 UTC)\n' >"$repo/NEWS.md"
news_says heading "NEWS.md's heading for 1.0.0 is not the one its release commit"
# Another user's checkout, where this user is root and may give one away.
if ((EUID == 0)); then
    repo=$(repository foreign)
    chown -R nobody: "$repo"
    news_says foreign ""
else
    echo "not checked: another user's checkout, which needs root to make"
fi
finish "news.sh holds tags and headings to their release commits"
