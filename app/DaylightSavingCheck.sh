#!/usr/bin/env bash
# A construction across a daylight saving change counts real time (faketime, central Europe):
# started at 02:50 summer time on the autumn change's night and looked at 20 real minutes later
# (02:10 on the wall clock) it is ready; started a minute before the spring change, one real
# minute later (an hour on on the wall clock) it still has its second minute to go.
# Usage: DaylightSavingCheck.sh <zuvu> <scripts folder>
set -u
zuvu=$1
scripts=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/zuvu-daylight-XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "daylight saving: $*" >&2; exit 1; }
command -v faketime >/dev/null || fail "faketime is not installed (scripts/setup installs it)"
[ -e /usr/share/zoneinfo/Europe/Berlin ] || fail "no zone data for Europe/Berlin (tzdata)"
unset DISPLAY WAYLAND_DISPLAY
export TZ=Europe/Berlin

# run <UTC time> <script> <data>
run() {
  faketime "$1 UTC" "$zuvu" --headless --fast --script "$2" --data-dir "$3" >"$work/out" 2>&1 ||
    fail "at $1 UTC, $(basename "$2"): $(grep -v Intestitial "$work/out")"
}
run "2026-10-25 00:50:00" "$scripts/dst_start_build.zs" "$work/autumn"
run "2026-10-25 01:10:00" "$scripts/dst_build_ready.zs" "$work/autumn"
run "2026-03-29 00:59:30" "$scripts/dst_start_build.zs" "$work/spring"
run "2026-03-29 01:00:30" "$scripts/dst_build_under_way.zs" "$work/spring"
exit 0
