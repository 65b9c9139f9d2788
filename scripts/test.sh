#!/usr/bin/env bash
# Installs what building and testing need, builds Dorvantel four times and
# runs the tests of each; warnings fail:
#   1. Release with Debian's build flags (optimised, hardened): every test,
#      then the .deb is made and checked (lintian, its programs started from
#      another folder);
#   2. the software number type on x86-64, without the window: the headless
#      tests but the command line's program tests, and its outputs
#      byte-identical to build 1's;
#   3. arm64, cross built with the window: the tests under qemu but those that
#      start a program, outputs byte-identical to build 1's, the arm64 .deb;
#   4. AddressSanitizer + UndefinedBehaviorSanitizer: every test but the
#      long ngspice checks of the program's decks.
# At the end it prints each stage's time. Outside CI (CI=true) nothing is
# installed on the machine but the packages the build needs: the .deb is
# checked unpacked in a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each stage's wall time, printed at the end (also when a stage fails).
stage_names=()
stage_seconds=()
stage_started=$SECONDS
current_stage="installing the packages"
stage() {
  stage_names+=("$current_stage")
  stage_seconds+=($((SECONDS - stage_started)))
  current_stage=$1
  stage_started=$SECONDS
  echo "== $1 =="
}
report_times() {
  local status=$?
  stage_names+=("$current_stage")
  stage_seconds+=($((SECONDS - stage_started)))
  echo "== stage times =="
  for i in "${!stage_names[@]}"; do
    printf '%6d s  %s\n' "${stage_seconds[$i]}" "${stage_names[$i]}"
  done
  printf '%6d s  in all%s\n' "$SECONDS" "$([ "$status" -eq 0 ] || echo ", failed in the last stage")"
}
trap report_times EXIT

bash scripts/install-deps.sh --run --test

jobs=$(nproc)
# ccache, where the machine has it, spares the builds the unchanged files.
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# What a stage leaves out of ctest, if anything.
ctest_args=()
run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DDORVANTEL_WERROR=ON -DDORVANTEL_BUILD_TESTS=ON "${launcher[@]}" "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300 "${ctest_args[@]}"
}

stage "Release build with Debian's flags"
# What a Debian package build passes: fortified functions, stack protector,
# format checks, relro and immediate binding.
debian_flag() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
run_suite build-release -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_CXX_FLAGS=$(debian_flag CPPFLAGS) $(debian_flag CXXFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(debian_flag LDFLAGS)"

stage "the .deb: lintian, the programs started from another folder"
bash scripts/check-package.sh build-release

stage "the software number type: headless tests, outputs byte-identical to the x87 build"
# The command line's program tests run the x87 build's program; this build's
# program is checked by what it writes, byte for byte.
run_suite build-soft -DCMAKE_BUILD_TYPE=Release -DDORVANTEL_SOFT_EXTENDED=ON -DDORVANTEL_BUILD_GUI=OFF \
  -DDORVANTEL_BUILD_BENCHMARKS=OFF -DDORVANTEL_BUILD_PROGRAM_TESTS=OFF
bash scripts/compare-outputs.sh -s 7 build-release/dorvantel-report build-soft/dorvantel-report

stage "arm64: cross build with the window, tests under qemu, outputs byte-identical to x86-64, the .deb"
bash scripts/install-deps.sh --cross arm64
cmake -S . -B build-arm64 -G Ninja -DDORVANTEL_WERROR=ON -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake -DDORVANTEL_BUILD_BENCHMARKS=OFF \
  -DDORVANTEL_BUILD_PROGRAM_TESTS=OFF
cmake --build build-arm64 -j "$jobs"
# Left out under qemu, each run by the native builds:
#  - tests that start a built program from a script or from inside a test
#    (the bash completion's too, which asks the program for the regulators'
#    names, and the X11 ones, which xvfb-run starts): they need qemu registered with
#    binfmt_misc, which a CI container lacks; the programs themselves run
#    under qemu just below (outputs, the .deb's programs and window). The
#    command line's program tests are not even built here
#    (DORVANTEL_BUILD_PROGRAM_TESTS=OFF);
#  - ui.help_test: a program under qemu-user cannot start another (qemu
#    refuses the clone(CLONE_VM|CLONE_VFORK) that Qt starts xdg-open with);
#  - ui.save_test: it drives the real file dialog by timers set for a real
#    processor, and under emulation it hangs at times (1 run in 5);
#  - the checks of the sources, of the translation files and of the parts tables
#    (the capacitors' against their pages too), and the tests of those checks:
#    they read the sources only, with the machine's own Python.
ctest --test-dir build-arm64 --output-on-failure -j "$jobs" --timeout 300 \
  -E '(cli_bash_completion|help_chm_holds_the_project|program_under_xvfb|window_command_line|x11|ui\.help_test|ui\.save_test|source_layers|marked_texts|translations_current|translations_complete|scripts\.|parts_tables|capacitor_table)'
bash scripts/compare-outputs.sh -s 97 build-release/dorvantel-report "qemu-aarch64 -L /opt/dorvantel/sysroot-arm64 build-arm64/dorvantel-report"
# The arm64 .deb: lintian, aarch64 programs, the dependencies of the amd64
# one; its programs and window started under qemu. Never installed here.
bash scripts/check-package.sh build-arm64 build-release

stage "sanitizer build (address, undefined)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The checks labelled long run ngspice on hundreds of decks that the program
# writes, each deck a run of the program: they ran in the first build, and
# the code they start runs here under the program tests.
ctest_args=(-LE long)
run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DDORVANTEL_SANITIZE=ON -DDORVANTEL_BUILD_BENCHMARKS=OFF
