#!/usr/bin/env bash
# The bash completion of dorvantel-report, sourced as bash-completion does:
# completes options, option values and catalog files, and offers every
# option that --help lists.
set -u
completion=$1
program=$2
failures=0

source "$completion"

# Completes the words as if TAB were pressed after the last one.
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _dorvantel_report
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

expect() {
    local what=$1 expected=$2 actual=$3
    if [[ $actual != "$expected" ]]; then
        echo "FAIL: $what"
        echo "  expected: $(echo "$expected" | tr '\n' ' ')"
        echo "  actual:   $(echo "$actual" | tr '\n' ' ')"
        failures=$((failures + 1))
    fi
}

expect "--enc completes to --encoding" "--encoding" "$(complete_words dorvantel-report --enc)"
expect "--encoding offers its two values" $'cp1251\nutf-8' "$(complete_words dorvantel-report --encoding '')"
expect "--transformer offers auto and none" $'auto\nnone' "$(complete_words dorvantel-report 16 --transformer '')"
expect "-s offers the two separators" $',\n.' "$(complete_words dorvantel-report 16 -s '')"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/parts.diod" "$folder/notes.txt"
mkdir "$folder/more"
cd "$folder"
expect "-c offers catalogs and folders, not other files" $'more\nparts.diod' "$(complete_words dorvantel-report -c '')"
expect "-o offers any file" $'more\nnotes.txt\nparts.diod' "$(complete_words dorvantel-report -o '')"
expect "--regulator offers the table's names and list" $'L7812CV\nL7815CV\nL7818CV' \
    "$(complete_words "$program" --regulator L781)"
expect "--regulator offers list" "list" "$(complete_words "$program" --regulator li)"
expect "--regulator offers auto for --propose" "auto" "$(complete_words "$program" --propose --regulator au)"
expect "--transformers offers any file" $'more\nnotes.txt\nparts.diod' "$(complete_words dorvantel-report --transformers '')"
expect "a number is not completed" "" "$(complete_words dorvantel-report 1)"

# Every long option of --help is offered after "--".
offered=$(complete_words dorvantel-report --)
for option in $("$program" --help | grep -oE -- '--[a-z][a-zA-Z-]+' | sort -u); do
    if ! grep -qx -- "$option" <<<"$offered"; then
        echo "FAIL: --help lists $option, the completion does not offer it"
        failures=$((failures + 1))
    fi
done

exit $((failures > 0))
