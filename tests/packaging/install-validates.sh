#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks the tree as a desktop and
# a software centre read it. $1 the build folder, $2 the version, $3 the home
# page the metainfo must name.
set -euo pipefail
build=$1 version=$2 homepage=$3
for tool in desktop-file-validate appstreamcli xmllint groff; do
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

for file in "$prefix/bin/zuvaltrin" "$entry" "$metainfo" "$mime" "$share/man/man6/zuvaltrin.6" \
            "$share/zuvaltrin/Skins/Neon/Red1.bmp" "$share/zuvaltrin/Skins/Oak/Red1.bmp"; do
  [ -f "$file" ] || fail "${file#"$prefix"/} is not installed"
done
[ ! -e "$prefix/bin/Skins" ] || fail "the skins are installed beside the program, not in the data folder"

# The icon under the application id in every size, and named so by the
# entry and the file type.
sizes=$(find "$share/icons/hicolor" -name "$id.png" | wc -l)
[ "$sizes" -ge 5 ] || fail "the icon $id.png is installed in $sizes sizes"
[ -z "$(find "$share/icons" -name 'zuvaltrin.png')" ] || fail "an icon still carries the program's name"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry names another icon"
grep -qx "StartupNotify=true" "$entry" || fail "the desktop entry has no StartupNotify"
grep -qx "StartupWMClass=Zuvaltrin" "$entry" || fail "the desktop entry has no StartupWMClass"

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

xmllint --noout "$mime" || fail "the MIME type is no well-formed XML"
[ "$(xmllint --xpath 'string(//*[local-name()="mime-type"]/*[local-name()="glob"]/@pattern)' "$mime")" = "*.zvg" ] \
  || fail "the MIME type does not claim *.zvg"
grep -q '^application/x-zuvaltrin-game:\*\.zvg$' <(cut -d: -f2- "$share/mime/globs2") \
  || fail "the direct install did not refresh the MIME database"

warnings=$(groff -man -ww -z -K utf8 "$share/man/man6/zuvaltrin.6" 2>&1)
[ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
grep -q "Zuvaltrin $version" "$share/man/man6/zuvaltrin.6" || fail "the manual page does not carry version $version"

"$prefix/bin/zuvaltrin" --version | grep -qx "Zuvaltrin $version" || fail "the installed program is not version $version"
echo "installed tree in $prefix validates"
