#!/usr/bin/env bash
# The card language, through the real program into real PDF files read back: --language, the
# desktop's language as the default, English where Ostrana lacks the desktop's, the program's own
# titles in the card language and the titles given as they are, and a code it does not have
# refused in one line that lists those it has. The messages in the desktop's language.
# Usage: languages_test.sh OSTRANA
set -uo pipefail
ostrana=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=detect_leaks=0
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The master sheet of an 8-table relay Mitchell says where the shared boards go: "to 1 and 8"
# ("an 1 und 8" in German).
# Each case: the environment, the extra arguments, and the words its pages must hold.
cases=(
  "LANG=C.UTF-8|LC_ALL=C.UTF-8||to 1 and 8"
  "LANG=C.UTF-8|LC_ALL=C.UTF-8|--language de|an 1 und 8"
  "LANG=C.UTF-8|LC_ALL=C.UTF-8|--language DE|an 1 und 8"
  "LANG=de_DE.UTF-8|LC_ALL=||an 1 und 8"
  "LANG=C.UTF-8|LC_ALL=de_AT.UTF-8||an 1 und 8"
  "LC_MESSAGES=de_DE.UTF-8|LC_ALL=||an 1 und 8"
  "LANG=de_DE.UTF-8|LC_ALL=|--language en|to 1 and 8"
  "LANG=pt_BR.UTF-8|LC_ALL=||to 1 and 8"
)
n=0
for c in "${cases[@]}"; do
  IFS='|' read -r lang lcall args words <<<"$c"
  n=$((n + 1))
  pdf="$scratch/case$n.pdf"
  # shellcheck disable=SC2086
  out=$(env -u LC_MESSAGES LANGUAGE= "$lang" "$lcall" "$ostrana" mitchell 8 --even relay --guides $args \
        --pdf "$pdf" 2>&1)
  [ $? -eq 0 ] || { fail "$c: the program failed: $out"; continue; }
  text=$(pdftotext "$pdf" -) || { fail "$c: pdftotext failed"; continue; }
  grep -qF "$words" <<<"$text" || fail "$c: the pages do not say \"$words\""
done

# The title heads the guides and the cards that give every move in the card language where it is
# the program's own ("%1 Table Howell Movement", German "Howell-Movement mit %1 Tischen"), sections
# joined in the language's "and"; a title typed or a file's name is printed as it is, even one
# that reads like the program's own. Each case: the environment, the arguments, the words every
# page must hold, and words no page may hold ("-" for none).
"$ostrana" howell 4 --movement "$scratch/Club Night.csv" >/dev/null 2>&1 ||
  fail "the movement file for the title cases was not written"
file="$scratch/Club Night.csv"
titles=(
  "LANG=C.UTF-8|howell 5 --guides --language de|Howell-Movement mit 5 Tischen|5 Table Howell Movement"
  "LANG=de_DE.UTF-8|howell 5 --guides|Howell-Movement mit 5 Tischen|5 Table Howell Movement"
  "LANG=de_DE.UTF-8|howell 5 --guides --language en|5 Table Howell Movement|Tischen"
  "LANG=C.UTF-8|howell 7,8 --guides --language de|Howell-Movement mit 7 und 8 Tischen|Table Howell Movement"
  "LANG=C.UTF-8|howell 12 --language de|Howell-Movement mit 12 Tischen|Table Howell Movement"
  "LANG=C.UTF-8|mitchell 8 --guides --language de|Mitchell-Movement mit 8 Tischen|Table Mitchell Movement"
  "LANG=C.UTF-8|mitchell 8 --cards moves --language de|Mitchell-Movement mit 8 Tischen|Table Mitchell Movement"
  "LANG=C.UTF-8|movement FILE --guides --title 4_Table_Howell_Movement --language de|4_Table_Howell_Movement|Tischen"
  "LANG=C.UTF-8|movement FILE --guides --language de|Club Night|Tischen"
)
for c in "${titles[@]}"; do
  IFS='|' read -r lang args words absent <<<"$c"
  n=$((n + 1))
  pdf="$scratch/case$n.pdf"
  read -ra argv <<<"$args"
  for i in "${!argv[@]}"; do
    [ "${argv[$i]}" = FILE ] && argv[$i]=$file
    [ "${argv[$i]}" = 4_Table_Howell_Movement ] && argv[$i]="4 Table Howell Movement"
  done
  out=$(env -u LC_ALL -u LC_MESSAGES LANGUAGE= "$lang" "$ostrana" "${argv[@]}" --pdf "$pdf" 2>&1)
  [ $? -eq 0 ] || { fail "$c: the program failed: $out"; continue; }
  pages=$(pdftotext "$pdf" - | tr -s ' \n' '  ' | tr '\f' '\n') || { fail "$c: pdftotext failed"; continue; }
  shown=${words//_/ }
  [ -n "$pages" ] || fail "$c: no page"
  while IFS= read -r page; do
    [ -z "$page" ] && continue
    grep -qF "$shown" <<<"$page" || fail "$c: a page is not headed \"$shown\": $page"
    [ "$absent" = - ] || ! grep -qF "$absent" <<<"$page" || fail "$c: a page says \"$absent\""
  done <<<"$pages"
done

# A code Ostrana does not have: one line, the codes it has, exit status 2, no file made.
for code in xx pt en_US ""; do
  err=$(env LANG=C.UTF-8 LC_ALL=C.UTF-8 "$ostrana" howell 4 --language "$code" \
        --pdf "$scratch/refused.pdf" 2>&1 >/dev/null)
  status=$?
  expected="ostrana: unknown language $code: use one of en, nl, de, fr, pl, da, sv, it, es"
  [ -z "$code" ] && expected="ostrana: unknown language '': use one of en, nl, de, fr, pl, da, sv, it, es"
  [ $status -eq 2 ] || fail "--language '$code': exit status $status, not 2"
  [ "$err" = "$expected" ] || fail "--language '$code': said \"$err\", not \"$expected\""
  [ ! -e "$scratch/refused.pdf" ] || fail "--language '$code': a PDF was made"
done
# The command line's messages follow the desktop's language, whatever the card language: a
# refusal in German where the desktop's is, in English where Ostrana lacks the desktop's.
# Each case: the environment, the extra arguments, and the line said on standard error.
refusals=(
  "LANG=de_DE.UTF-8|LC_ALL=||ostrana: unbekannter Befehl hovel: verwenden Sie howell, mitchell oder movement"
  "LANG=C.UTF-8|LC_ALL=de_AT.UTF-8|--language en|ostrana: unbekannter Befehl hovel: verwenden Sie howell, mitchell oder movement"
  "LANG=C.UTF-8|LC_ALL=C.UTF-8|--language de|ostrana: unknown command hovel: use howell, mitchell or movement"
  "LANG=pt_BR.UTF-8|LC_ALL=||ostrana: unknown command hovel: use howell, mitchell or movement"
)
for c in "${refusals[@]}"; do
  IFS='|' read -r lang lcall args expected <<<"$c"
  # shellcheck disable=SC2086
  err=$(env -u LC_MESSAGES LANGUAGE= "$lang" "$lcall" "$ostrana" hovel 7 $args \
        --pdf "$scratch/refused.pdf" 2>&1 >/dev/null)
  status=$?
  [ $status -eq 2 ] || fail "$c: exit status $status, not 2"
  [ "$err" = "$expected" ] || fail "$c: said \"$err\", not \"$expected\""
  [ ! -e "$scratch/refused.pdf" ] || fail "$c: a PDF was made"
done
exit $((failures > 0))
