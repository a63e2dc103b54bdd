#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# Installs the build into a fresh prefix and checks the tree as a desktop and
# a software centre read it. $1 the build folder, $2 the version, $3 the home
# page the metainfo must name, $4 NEWS.md.
set -euo pipefail
build=$1 version=$2 homepage=$3 news=$4
for tool in desktop-file-validate appstreamcli xmllint groff xdg-mime mimetype; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.zuvaltrin.Zuvaltrin
share=$prefix/share
entry=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
mime=$share/mime/packages/$id.xml

for file in "$prefix/bin/zuvaltrin" "$entry" "$metainfo" "$mime" "$share/man/man6/zuvaltrin.6.gz" \
            "$share/icons/hicolor/symbolic/apps/$id-symbolic.svg" "$share/doc/zuvaltrin/copyright" \
            "$share/doc/zuvaltrin/changelog.gz" \
            "$share/zuvaltrin/Skins/Neon/Red1.bmp" "$share/zuvaltrin/Skins/Oak/Red1.bmp"; do
  [ -f "$file" ] || fail "${file#"$prefix"/} is not installed"
done
[ ! -e "$prefix/bin/Skins" ] || fail "the skins are installed beside the program, not in the data folder"

# The icon under the application id in every size, and named so by the
# entry and the file type.
for size in 16 22 24 32 48 64 128 256 512; do
  [ -f "$share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "the icon $id.png is not installed at $size pixels"
done
[ -z "$(find "$share/icons" -name 'zuvaltrin.png')" ] || fail "an icon still carries the program's name"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry names another icon"
grep -qx "StartupNotify=true" "$entry" || fail "the desktop entry has no StartupNotify"
grep -qx "StartupWMClass=Zuvaltrin" "$entry" || fail "the desktop entry has no StartupWMClass"
for key in 'Name[ru]' 'Name[de]' 'Comment[ru]' 'Comment[de]' Keywords 'Keywords[ru]' 'Keywords[de]'; do
  grep -v '^[^=]*=$' "$entry" | cut -d= -f1 | grep -qxF "$key" || fail "the desktop entry has no $key"
done

desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"

# Pedantic, and off the network: every remark counts except the capital
# letters of the application id, which is kept as it was published.
report=$(appstreamcli validate --pedantic --no-net --explain "$metainfo" 2>&1) || fail "appstreamcli: $report"
remarks=$(grep -E '^[EWIP]: ' <<<"$report" | grep -v '^P: [^ ]* cid-contains-uppercase-letter' || true)
[ -z "$remarks" ] || fail "appstreamcli remarks on the metainfo: $remarks"
tree=$(appstreamcli validate-tree --pedantic --no-net "$prefix" 2>&1) || fail "appstreamcli validate-tree: $tree"
remarks=$(grep -E '^[EWIP]: ' <<<"$tree" | grep -v '^P: [^ ]* cid-contains-uppercase-letter' || true)
[ -z "$remarks" ] || fail "appstreamcli remarks on the installed tree: $remarks"
[ "$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")" = "$version" ] \
  || fail "the newest release of the metainfo is not $version"
[ "$(xmllint --xpath 'string(/component/url[@type="homepage"])' "$metainfo")" = "$homepage" ] \
  || fail "the metainfo's home page is not $homepage"
[ "$(xmllint --xpath 'string(/component/project_license)' "$metainfo")" = "GPL-3.0-or-later" ] \
  || fail "the metainfo names another licence"
[ "$(xmllint --xpath 'string(//screenshot[@type="default"]/image)' "$metainfo")" = "${homepage%/}/screenshots/board.png" ] \
  || fail "the screenshot is not on the home page"
[ "$(xmllint --xpath 'count(//content_attribute[text()="none"])' "$metainfo")" -eq 27 ] \
  || fail "the content rating is not none throughout"
[ "$(xmllint --xpath 'count(/component/name[@xml:lang] | /component/summary[@xml:lang])' "$metainfo")" -eq 4 ] \
  || fail "the name and the summary are not translated into Russian and German"
for lang in ru de; do
  [ "$(xmllint --xpath "count(/component/description/p[@xml:lang='$lang'])" "$metainfo")" -eq 2 ] \
    || fail "the description is not in $lang"
done
[ "$(xmllint --xpath 'string(/component/developer/name | /component/developer_name)' "$metainfo")" = "The Zuvaltrin authors" ] \
  || fail "the metainfo names no developer"
[ "$(xmllint --xpath 'count(/component/supports/control)' "$metainfo")" -eq 2 ] \
  && [ "$(xmllint --xpath 'concat(/component/supports/control[1], ",", /component/supports/control[2])' "$metainfo")" \
    = "keyboard,pointing" ] || fail "the metainfo does not declare keyboard and pointing controls"
[ "$(xmllint --xpath 'count(//releases/release)' "$metainfo")" -eq "$(grep -c '^## .* — [0-9]*-[0-9]*-[0-9]*$' "$news")" ] \
  || fail "the metainfo's releases are not those of NEWS.md"

xmllint --noout "$mime" || fail "the MIME type is no well-formed XML"
[ "$(xmllint --xpath 'string(//*[local-name()="mime-type"]/*[local-name()="glob"]/@pattern)' "$mime")" = "*.zvg" ] \
  || fail "the MIME type does not claim *.zvg"
grep -q '^application/x-zuvaltrin-game:\*\.zvg$' <(cut -d: -f2- "$share/mime/globs2") \
  || fail "the direct install did not refresh the MIME database"
[ "$(xmllint --xpath 'count(//*[local-name()="mime-type"]/*[local-name()="comment"][@xml:lang="ru" or @xml:lang="de"])' "$mime")" -eq 2 ] \
  || fail "the MIME type's comment is not translated into Russian and German"
# A saved game renamed without its extension is still known by its header,
# the way a desktop without a file manager of its own asks.
game=$prefix/saved-game
{ printf '\x18\n\nZuvaltrin 2001 v1.00\n\n'; head -c 528 /dev/zero; } >"$game"
type=$(env -u XDG_CURRENT_DESKTOP XDG_DATA_HOME="$prefix/none" XDG_DATA_DIRS="$share:/usr/share" \
  xdg-mime query filetype "$game" 2>/dev/null || true)
[ "$type" = application/x-zuvaltrin-game ] || fail "xdg-mime takes a saved game without its extension for ${type:-nothing}"

manual=$(zcat "$share/man/man6/zuvaltrin.6.gz")
warnings=$(groff -man -ww -z -K utf8 <<<"$manual" 2>&1)
[ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
grep -q "Zuvaltrin $version" <<<"$manual" || fail "the manual page does not carry version $version"
# The prefix given to the install, not the configured one.
grep -qF "$share/zuvaltrin/Skins" <<<"$manual" || fail "the manual page names another skins folder"

"$prefix/bin/zuvaltrin" --version | grep -qx "Zuvaltrin $version" || fail "the installed program is not version $version"

# No program looks for libraries in the working folder (an empty entry of
# its library path) or anywhere relative; the installed one, built against
# the system's libraries, needs no path of its own at all.
command -v readelf >/dev/null || fail "readelf is not installed"
paths() { readelf -d "$1" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p'; }
while IFS= read -r path; do
  IFS=: read -ra entries <<<"$path:"
  for entry in "${entries[@]}"; do
    case "$entry" in
      /*) ;;
      *) fail "the built program's library path [$path] has the entry \"$entry\"" ;;
    esac
  done
done < <(paths "$build/zuvaltrin")
installed=$(paths "$prefix/bin/zuvaltrin")
[ -z "$(readelf -d "$prefix/bin/zuvaltrin" | grep -E '\((RUNPATH|RPATH)\)')" ] \
  || fail "the installed program has a library path of its own: [$installed]"
echo "installed tree in $prefix validates"
