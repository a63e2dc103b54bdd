#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# A packager's configure step: no tests, so GoogleTest must not be needed,
# and no warnings as errors unless asked. $1 the source folder, $2 cmake.
set -euo pipefail
source=$1 cmake=$2
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$build/configure.log" 2>&1 \
  || fail "the game can't be configured without the tests: $(cat "$build/configure.log")"
grep -q '"file": ".*/app/main.cpp"' "$build/compile_commands.json" || fail "the game itself is not built"
! grep -q '/tests/' "$build/compile_commands.json" || fail "test sources are built"
! grep -q -- '-Werror' "$build/compile_commands.json" || fail "warnings are errors by default"
echo "configured without tests and without -Werror"
