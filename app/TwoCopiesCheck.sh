#!/usr/bin/env bash
# Two copies of the game on one data folder: the second says so and exits 3 without touching the
# save, and the first plays on. Usage: TwoCopiesCheck.sh <zuvu>
set -u
zuvu=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/zuvu-two-copies-XXXXXX") || exit 1
first=
cleanup() {
  if [ -n "$first" ]; then kill "$first" 2>/dev/null; wait "$first" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "two copies: $*" >&2; [ -f "$work/data/zuvu.log" ] && tail -20 "$work/data/zuvu.log" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY

# Paced to real time, the first copy runs far longer than the check takes.
"$zuvu" --headless --frames 1000000 --frame-time 0.01 --data-dir "$work/data" >"$work/first.out" 2>&1 &
first=$!
# Waits for the first copy to hold its store, up to 120 s (a loaded machine boots slowly): the
# store takes its hold before it first writes, and the first write makes the write-ahead log.
for _ in $(seq 1200); do
  [ -e "$work/data/prefs.sqlite-wal" ] && break
  kill -0 "$first" 2>/dev/null || fail "the first copy ended early: $(tail -5 "$work/first.out")"
  sleep 0.1
done
[ -e "$work/data/prefs.sqlite-wal" ] || fail "the first copy never held its store"

code=0
"$zuvu" --headless --frames 1 --data-dir "$work/data" >"$work/second.out" 2>&1 || code=$?
[ "$code" -eq 3 ] || fail "the second copy exited with $code, not 3: $(tail -5 "$work/second.out")"
grep -q "another copy of the game is using the data folder" "$work/second.out" || fail "the second copy did not say why"
kill -0 "$first" 2>/dev/null || fail "the first copy stopped"
echo "two copies: the second exited 3"
