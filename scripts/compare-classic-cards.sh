#!/bin/sh
# Prints every classic set (the Howell of 2 to 7 tables, half tables included, and the Mitchell
# of 2 to 18 tables) with two builds of the program, renders each page with pdftoppm and
# compares the two renderings pixel for pixel (ImageMagick's `compare -metric AE`, the count of
# pixels that differ). Exits 1 when any page differs, naming it.
#
# Usage: scripts/compare-classic-cards.sh BEFORE-OSTRANA AFTER-OSTRANA OUTPUT_DIR [DPI]
set -eu

if [ $# -lt 3 ] || [ $# -gt 4 ]; then
  echo "usage: $0 BEFORE-OSTRANA AFTER-OSTRANA OUTPUT_DIR [DPI]" >&2
  exit 2
fi
before=$1
after=$2
out=$3
dpi=${4:-100}
for program in "$before" "$after"; do
  [ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
done
for tool in pdftoppm compare; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done
mkdir -p "$out/before" "$out/after"

sets=""
for tables in 2 2.5 3 3.5 4 4.5 5 5.5 6 6.5 7; do
  sets="$sets howell:$tables"
done
for tables in $(seq 2 18); do
  sets="$sets mitchell:$tables"
done

pages=0
differing=0
for set in $sets; do
  family=${set%%:*}
  tables=${set#*:}
  name="$family-$tables"
  for side in before after; do
    if [ "$side" = before ]; then program=$before; else program=$after; fi
    "$program" "$family" "$tables" --pdf "$out/$side/$name.pdf" >/dev/null
    pdftoppm -r "$dpi" -png "$out/$side/$name.pdf" "$out/$side/$name"
  done
  for png in "$out/before/$name"-*.png; do
    page=$(basename "$png")
    pages=$((pages + 1))
    if [ ! -f "$out/after/$page" ]; then
      echo "$page: missing from the second program's pages"
      differing=$((differing + 1))
      continue
    fi
    # compare exits 1 when the images differ; the count is what tells.
    pixels=$(compare -metric AE "$png" "$out/after/$page" null: 2>&1 || true)
    if [ "$pixels" != 0 ]; then
      echo "$page: $pixels pixels differ"
      differing=$((differing + 1))
    fi
  done
  if [ "$(ls "$out/before/$name"-*.png | wc -l)" != "$(ls "$out/after/$name"-*.png | wc -l)" ]; then
    echo "$name: the two programs print different numbers of pages"
    differing=$((differing + 1))
  fi
done
echo "$pages pages compared at $dpi dpi, $differing differing"
[ "$differing" -eq 0 ]
