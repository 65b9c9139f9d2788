#!/usr/bin/env bash
# The window program's command line, run for real with no display in the
# environment: --help and --version answer without one, a mistake gets a
# message and status 2, and a missing or unusable display one line on
# standard error and status 1 (never Qt's abort, status 134).
# Usage: window_command_line.sh DORVANTEL
set -uo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0

# check NAME STATUS STDOUT-REGEX STDERR-REGEX ENV-ASSIGNMENTS... -- ARGUMENTS...
# Each regular expression must match the whole output; "" means empty.
check() {
  local name=$1 status=$2 out_pattern=$3 err_pattern=$4
  shift 4
  local -a assignments=()
  while [ "$1" != "--" ]; do assignments+=("$1"); shift; done
  shift
  local got=0
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${assignments[@]}" "$program" "$@") \
    >"$work/out" 2>"$work/err" || got=$?
  local out err problem=""
  out=$(cat "$work/out")
  err=$(cat "$work/err")
  [ "$got" -eq "$status" ] || problem+=" status $got, not $status;"
  [[ "$out" =~ ^${out_pattern}$ ]] || problem+=" standard output: [$out];"
  [[ "$err" =~ ^${err_pattern}$ ]] || problem+=" standard error: [$err];"
  if [ -n "$problem" ]; then
    echo "FAIL: $name:$problem"
    failures=$((failures + 1))
  else
    echo "ok: $name"
    passed=$((passed + 1))
  fi
}

one_line='dorvantel: [^'$'\n'']+'
help='Использование: dorvantel .*--help.*--version.*'

check "--help needs no display" 0 "$help" "" -- --help
check "-h is --help" 0 "$help" "" -- -h
check "--version needs no display" 0 "dorvantel 1\.0" "" -- --version
check "--version with a dead display" 0 "dorvantel 1\.0" "" DISPLAY=:9999 -- --version
check "an unknown option" 2 "" 'dorvantel: "--frobnicate": неизвестный параметр[^'$'\n'']*'$'\n''Справка: dorvantel --help' -- --frobnicate
check "an unknown option after --help" 2 "" 'dorvantel: "-x": неизвестный параметр.*' -- --help -x
check "Qt's own options are not the program's" 2 "" 'dorvantel: "-platform": неизвестный параметр.*' -- -platform offscreen
check "a file name" 2 "" 'dorvantel: "report\.txt": лишний аргумент.*' -- report.txt
check "no display at all" 1 "" "$one_line" --
check "no X server at DISPLAY" 1 "" 'dorvantel: не удалось открыть дисплей \(DISPLAY=:9999\)[^'$'\n'']*' DISPLAY=:9999 --
check "an unknown platform" 1 "" 'dorvantel: не удалось открыть дисплей \(QT_QPA_PLATFORM=nowhere\)[^'$'\n'']*' \
  QT_QPA_PLATFORM=nowhere --
check "a Wayland session without its server or plugin" 1 "" "$one_line" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR="$work" --

# The language: --lang, or else the desktop's, read before anything is said.
english_help='Usage: dorvantel .*--help.*--lang.*--version.*'
check "--lang en --help" 0 "$english_help" "" LANG=C -- --lang en --help
check "an English desktop's help" 0 "$english_help" "" LC_ALL= LANGUAGE= LANG=en_US.UTF-8 -- --help
check "C leaves Russian" 0 "$help" "" LC_ALL=C LANGUAGE= -- --help
check "--lang ru on an English desktop" 0 "$help" "" LC_ALL= LANGUAGE= LANG=en_US.UTF-8 -- --lang=ru --help
check "an unknown option in English" 2 "" 'dorvantel: "--frobnicate": unknown option[^'$'\n'']*'$'\n''Help: dorvantel --help' \
  LANG=C -- --lang en --frobnicate
check "no such language" 2 "" 'dorvantel: --lang: "de" — язык задаётся как ru или en'$'\n''Справка: dorvantel --help' \
  LC_ALL=C -- --lang de
check "no display, in English" 1 "" 'dorvantel: no display: [^'$'\n'']*' LC_ALL=C -- --lang en

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
