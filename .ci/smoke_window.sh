#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program in a real window on a virtual screen: a finished meeting is made with the
# command line and opened on the program's command line; the program's test hook takes a
# screenshot after two seconds and says how many characters of report it shows. Fails unless
# the report is there and the screenshot is not blank.
#   .ci/smoke_window.sh [BUILD_DIR]   (default build; SMOKE_SHOT=FILE keeps the screenshot)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bin=${1:-build}/bin

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/data"

meeting=$work/finished.mtg
if ! "$bin/tarvolo-cli" run "$bin/Scripts/League.cfg" --programme tests/data/programmes/League.txt \
    --seed 7 --save "$meeting" > /dev/null; then
  echo "smoke_window: tarvolo-cli could not make a finished meeting; using the paused fixture" >&2
  cp tests/data/meetings/league_paused_heat7.mtg "$meeting"
fi

shot=$work/shot.png
output=$(TARVOLO_SCREENSHOT="$shot" TARVOLO_CONFIG_DIR="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_STATE_HOME="$work/state" \
  timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/tarvolo" "$meeting")
echo "$output"
[ -n "${SMOKE_SHOT:-}" ] && [ -f "$shot" ] && cp "$shot" "$SMOKE_SHOT"

characters=$(sed -n 's/^report characters: \([0-9][0-9]*\)$/\1/p' <<< "$output")
if [ -z "$characters" ] || [ "$characters" -le 0 ]; then
  echo "smoke_window: the window shows no report" >&2
  exit 1
fi

# A PNG that decodes to one colour, or to hardly any, is a blank screen.
python3 - "$shot" <<'PY'
import struct, sys, zlib
path = sys.argv[1]
try:
    data = open(path, "rb").read()
except OSError:
    sys.exit("smoke_window: no screenshot was taken")
if data[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit("smoke_window: the screenshot is no PNG")
pos, width, height, idat = 8, 0, 0, b""
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height = struct.unpack(">II", body[:8])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
pixels = zlib.decompress(idat)
distinct = len(set(pixels))
print(f"screenshot {width}x{height}, {distinct} distinct byte values")
if width < 200 or height < 200 or distinct < 16:
    sys.exit("smoke_window: the screenshot is blank")
PY

# The window comes back where it was: under a window manager, a second start restores the
# place and size the first one left, and leaves them as they were.
placement() { grep -E 'MainWindow.(Left|Top|Width|Height)=' "$work/config/registry.ini" | sort; }
if command -v openbox > /dev/null; then
  run_managed() {
    TARVOLO_SCREENSHOT="$work/managed.png" TARVOLO_CONFIG_DIR="$work/config" \
      XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
      sh -c 'openbox & sleep 1; "$0" "$1"' "$bin/tarvolo" "$meeting" > /dev/null
  }
  run_managed
  first=$(placement)
  run_managed
  second=$(placement)
  if [ -z "$first" ] || [ "$first" != "$second" ]; then
    echo "smoke_window: the window moved between two starts" >&2
    echo "first:  $first" >&2
    echo "second: $second" >&2
    exit 1
  fi
  echo "smoke_window: the window came back where it was ($(echo $first | tr '\n' ' '))"
fi
echo "smoke_window: ok ($characters report characters)"
