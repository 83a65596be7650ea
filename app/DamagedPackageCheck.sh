#!/usr/bin/env bash
# A damaged install package stops the start: one byte changed inside a bundle, the game exits 1
# naming that file and writes nothing to the save. Usage: DamagedPackageCheck.sh <zuvu> <package>
set -u
zuvu=$1
package=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/zuvu-damaged-XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "damaged package: $*" >&2; exit 1; }

cp -r "$package" "$work/package" || fail "cannot copy the package"
"$zuvu" --headless --frames 1 --package "$work/package" --data-dir "$work/whole" >/dev/null 2>&1 ||
  fail "the whole package does not start"
victim=$(find "$work/package" -name '*.spriteatlas' | sort | head -1)
[ -n "$victim" ] || fail "no sprite atlas in the package"
size=$(stat -c %s "$victim")
# The middle byte, inverted: inside the compressed sheet, so the zip's directory still reads.
offset=$((size / 2))
byte=$(od -An -tu1 -j "$offset" -N1 "$victim" | tr -d ' ')
printf "$(printf '\\%03o' $((255 - byte)))" | dd of="$victim" bs=1 seek="$offset" conv=notrunc status=none
"$zuvu" --headless --frames 1 --package "$work/package" --data-dir "$work/data" >"$work/out" 2>"$work/err"
code=$?
[ "$code" = 1 ] || fail "exit $code, not 1"
grep -q "the installed package is damaged ($victim" "$work/err" || fail "the message: $(cat "$work/err")"
[ ! -e "$work/data/prefs.sqlite" ] || fail "a save was written"
exit 0
