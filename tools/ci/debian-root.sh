#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# Runs the README's test command in a fresh Debian root, as a new user of
# that system would: tools/setup.sh installs the packages, builds, and the
# whole suite runs.
#
#   tools/ci/debian-root.sh SUITE            a fresh root, removed afterwards
#   tools/ci/debian-root.sh SUITE --keep DIR keeps the root in DIR (made there
#                                            when DIR is empty) to look into
#
# SUITE is one the archive has (trixie, testing, ...). The root is made with
# mmdebstrap --variant=apt from the archive apt-get uses on this machine. Its
# /proc, /dev, /sys and /tmp are mounted in a mount namespace of the run's
# own, so they go away with the run however it ends, together with every
# process started in the root (a process namespace of its own, whose first
# process dies with unshare). Needs root; apt's package cache of this
# machine is shared with the root so that a second run downloads less.
set -euo pipefail
cd "$(dirname "$0")/../.."

usage() {
  echo "usage: tools/ci/debian-root.sh SUITE [--keep DIR]" >&2
  exit 2
}
[ $# -ge 1 ] || usage
suite=$1
shift
keep=
case "${1:-}" in
  --keep) [ $# -eq 2 ] || usage; keep=$2 ;;
  "") ;;
  *) usage ;;
esac

say() { echo "debian-root $suite: $*"; }
fail() {
  echo "debian-root $suite: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "needs root (mmdebstrap, chroot and mounts)"
command -v mmdebstrap >/dev/null || fail "needs mmdebstrap (apt-get install mmdebstrap)"

# The archive apt-get uses here: the first URI of the deb822 sources, or the
# first deb line of the one-line ones.
mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
[ -n "$mirror" ] || mirror=$(sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*\).*/\2/p' /etc/apt/sources.list 2>/dev/null | head -n 1)
[ -n "$mirror" ] || fail "found no archive in /etc/apt/sources.list.d/*.sources or /etc/apt/sources.list"

if [ -n "$keep" ]; then
  mkdir -p "$keep"
  root=$(cd "$keep" && pwd)
else
  root=$(mktemp -d "${TMPDIR:-/var/tmp}/zv-root-$suite.XXXXXX")
  trap 'rm -rf --one-file-system "$root"' EXIT
fi
# Stopped from outside, the run ends what runs in the root and still removes
# the root. unshare ignores TERM while its child runs, so it gets KILL, and
# its child, the first process of the root's process namespace, with it.
inside=
trap '[ -z "$inside" ] || kill -KILL "$inside" 2>/dev/null; exit 143' TERM INT
cache=/var/cache/apt/archives

seconds() { date +%s; }
start=$(seconds)
if [ ! -e "$root/etc/debian_version" ]; then
  say "making the root in $root from $mirror"
  # A dated snapshot's Release files have expired (testing's the soonest).
  # The host's downloaded packages are linked in rather than fetched again,
  # and kept in the root for tools/setup.sh.
  if ! mmdebstrap --variant=apt --quiet --skip=download/empty \
    --aptopt='Acquire::Check-Valid-Until "false"' \
    --setup-hook="mkdir -p \"\$1$cache\" && find $cache -maxdepth 1 -name '*.deb' -exec cp -l -t \"\$1$cache\" {} + 2>/dev/null || true" \
    "$suite" "$root" "$mirror" >"$root.mmdebstrap.log" 2>&1; then
    cat "$root.mmdebstrap.log" >&2
    rm -f "$root.mmdebstrap.log"
    fail "could not make a $suite root from $mirror (mmdebstrap's messages above)"
  fi
  rm -f "$root.mmdebstrap.log"
  # Services that packages install are not started in the root.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod 755 "$root/usr/sbin/policy-rc.d"
fi
made=$(seconds)
say "root ready in $((made - start)) s"

# The tree as committed, with what is not yet committed but not ignored.
rm -rf "$root/src"
mkdir -p "$root/src"
git ls-files -z --cached --others --exclude-standard \
  | while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done \
  | tar --null -T - -cf - | tar -C "$root/src" -xf -

# The README's test command, as root of that system with a plain environment.
# With the time each half takes.
test_command='cd /src && at=$(date +%s) && tools/setup.sh && echo "debian-root: tools/setup.sh took $(($(date +%s) - at)) s" \
  && at=$(date +%s) && { ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"; status=$?; } \
  && echo "debian-root: the suite took $(($(date +%s) - at)) s" && exit $status'
status=0
unshare --mount --pid --fork --kill-child=KILL --propagation private -- bash -euo pipefail -c '
  root=$1 command=$2
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount --rbind /sys "$root/sys"
  mount -t tmpfs tmpfs "$root/tmp"
  exec chroot "$root" env -i HOME=/root LANG=C.UTF-8 CI="${CI:-}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "$command"
' run "$root" "$test_command" &
inside=$!
wait "$inside" || status=$?
inside=
ran=$(seconds)

# What is new in the root's package cache stays for the next run.
find "$root$cache" -maxdepth 1 -name '*.deb' -exec cp -n -t "$cache" {} + 2>/dev/null || true

versions=$(chroot "$root" dpkg-query -W -f='${Package}=${Version} ' \
  qt6-base-dev libsdl2-2.0-0 libsdl3-0 libsdl2-mixer-2.0-0 libfluidsynth3 gcc cmake appstream libgtest-dev 2>/dev/null || true)
say "versions: $versions"
say "tools/setup.sh and the suite took $((ran - made)) s"
[ "$status" -eq 0 ] || fail "the README's test command failed in the $suite root (status $status)"
say "the README's test command passed"
