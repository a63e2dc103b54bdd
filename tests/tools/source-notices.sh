#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# Every source file in the repository opens (after a "#!" line) with the
# licence line and the copyright line; the list names each file without
# them. $1 the source folder.
set -euo pipefail
cd "$1"
command -v git >/dev/null && git rev-parse --git-dir >/dev/null 2>&1 \
  || { echo "SKIP: not a git checkout"; exit 77; }
# One awk over every file: the names of those whose first four lines lack
# either line.
mapfile -t missing < <(git ls-files -z -- '*.cpp' '*.h' '*.h.in' '*.cmake' '*CMakeLists.txt' '*.sh' '*.py' \
    tools/setup.sh .ci/run | xargs -0 awk '
  FNR == 1 { files[FILENAME] = 1 }
  FNR <= 4 && /SPDX-License-Identifier: GPL-3.0-or-later/ { licence[FILENAME] = 1 }
  FNR <= 4 && /Copyright The Zuvaltrin authors/ { copyright[FILENAME] = 1 }
  END { for (file in files) if (!(file in licence) || !(file in copyright)) print file }')
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: these source files lack the lines \"SPDX-License-Identifier: GPL-3.0-or-later\" and" \
       "\"Copyright The Zuvaltrin authors\" at their top:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "every source file carries its licence and copyright lines"
