#!/usr/bin/env bash
# The pages in each language Ostrana has, through the real program into real PDF files read back:
# a Howell's table cards, a Mitchell's master sheet and guide cards, and a movement file's table
# cards each hold the words clubs print in that language, as the team's glossary of bridge words
# lists them with their sources (seat names, table, round, boards, the pairs' lines, moves).
# Usage: glossary_pages_test.sh OSTRANA MOVEMENT_FILE
set -uo pipefail
ostrana=$1
movement=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=detect_leaks=0 LANG=C.UTF-8 LC_ALL=C.UTF-8
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Each row: the code, then for each kind of page the words it must hold (';' between words).
# cards: the Howell's table cards; kit: the Mitchell's master sheet and guide cards; file: the
# movement file's table cards.
rows=(
  "nl|cards=Tafel;Ronde;NOORD;ZUID;OOST;WEST;Ga naar Tafel|kit=Tafel;Ronde;Spellen|file=Tafel;NOORD;ZUID"
  "de|cards=Tisch;Runde;NORD;SÜD;OST;WEST;Boards;Wechseln Sie zu Tisch;O/W|kit=Tisch;Runde;Boards;N/S|file=Tisch;NORD;SÜD"
  "fr|cards=Table;NORD;SUD;EST;OUEST|kit=Position;étuis;NS;EO|file=Table;NORD;OUEST"
  "pl|cards=Stół;Runda;NS;WE|kit=Stół;Runda;rozdania|file=Stół"
  "da|cards=Bord;Runde;NORD;SYD;ØST;VEST;Ø-V|kit=Bord;spil;N-S|file=Bord;NORD;SYD"
  "sv|cards=Bord;NORD;SYD;ÖST;VÄST|kit=Bord;brickor|file=Bord;NORD;VÄST"
  "it|cards=Tavolo;Turno;NORD;SUD;EST;OVEST;N/S;E/O|kit=Tavolo;Turno;board|file=Tavolo;NORD;OVEST"
  "es|cards=Mesa;Ronda;NORTE;SUR;ESTE;OESTE;Mover a la mesa|kit=Mesa;Ronda;Tablillas|file=Mesa;NORTE;OESTE"
)
for row in "${rows[@]}"; do
  IFS='|' read -r code cards kit file <<<"$row"
  for page in "$cards" "$kit" "$file"; do
    kind=${page%%=*}
    words=${page#*=}
    pdf="$scratch/$code-$kind.pdf"
    case $kind in
      cards) args=(howell 5) ;;
      kit) args=(mitchell 7 --guides) ;;
      file) args=(movement "$movement") ;;
    esac
    out=$("$ostrana" "${args[@]}" --language "$code" --pdf "$pdf" 2>&1) ||
      { fail "$code $kind: the program failed: $out"; continue; }
    text=$(pdftotext "$pdf" -) || { fail "$code $kind: pdftotext failed"; continue; }
    IFS=';' read -r -a expected <<<"$words"
    for word in "${expected[@]}"; do
      grep -qF -- "$word" <<<"$text" || fail "$code $kind: the pages do not say \"$word\""
    done
    # Nothing of the English is left where the language has its word.
    for english in NORTH SOUTH "Master Sheet" "Round"; do
      ! grep -qF -- "$english" <<<"$text" || fail "$code $kind: the pages still say \"$english\""
    done
  done
done
exit $((failures > 0))
