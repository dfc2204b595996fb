#!/usr/bin/env bash
# Installs what is missing, builds Kurvex and runs every test, headless.
#   ./test.sh              the tests, in build/
#   ./test.sh --sanitize   the same tests built by clang with AddressSanitizer,
#                          LeakSanitizer and UndefinedBehaviorSanitizer, in
#                          build-asan/, and a leak on purpose that must be found;
#                          the benchmarks are built there too (not run)
#   ./test.sh --fuzz [S]   every fuzzer for S seconds (default 20), in build-fuzz/
#   ./test.sh --package    builds the Debian package in build-package/ and
#                          checks it, lintian included; installs it, runs the
#                          installed program once as root, and removes it
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

export QT_QPA_PLATFORM=offscreen
mode=${1:-}

case "$mode" in
"")
    install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build_kurvex "$KURVEX_SOURCE/build" "${MAIN_BUILD_OPTIONS[@]}"
    ctest --test-dir "$KURVEX_SOURCE/build" --output-on-failure -j "$JOBS"
    ;;
--sanitize)
    # llvm-14 brings the symbolizer, which the suppressions need to match
    # allocations by the functions that made them. The benchmarks are built
    # here too, and not run, so that a change that breaks them shows at once.
    install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" clang libclang-rt-14-dev llvm-14 libbenchmark-dev
    build_kurvex "$KURVEX_SOURCE/build-asan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
        -DKURVEX_SANITIZERS=ON -DKURVEX_BENCHMARKS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
    # Only the named one-time allocations of the libraries under the program
    # are let off; the leak canary among the tests proves the rest is checked.
    # The options are the run's own, whatever the caller's environment says:
    # a leak always fails the test that leaks.
    export ASAN_OPTIONS="detect_leaks=1"
    export LSAN_OPTIONS="suppressions=$KURVEX_SOURCE/scripts/lsan.supp:print_suppressions=0:exitcode=23"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    # The endurance run measures memory, which the sanitizers' own bookkeeping swamps.
    ctest --test-dir "$KURVEX_SOURCE/build-asan" --output-on-failure -j "$JOBS" --label-exclude endurance
    ;;
--fuzz)
    seconds=${2:-20}
    install_missing "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev
    cmake -S "$KURVEX_SOURCE" -B "$KURVEX_SOURCE/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DKURVEX_FUZZERS=ON >/dev/null
    cmake --build "$KURVEX_SOURCE/build-fuzz" -j "$JOBS" --target fuzzers
    for fuzzer in "$KURVEX_SOURCE"/build-fuzz/fuzz/fuzz_*; do
        [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
        name=$(basename "$fuzzer")
        corpus="$KURVEX_SOURCE/build-fuzz/corpus/${name#fuzz_}"
        mkdir -p "$corpus"
        echo "== $name for ${seconds}s"
        # A single input that runs for seconds is a failure too.
        "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "$corpus" \
            "$KURVEX_SOURCE/fuzz/corpus/${name#fuzz_}"
    done
    ;;
--package)
    install_missing "${BUILD_PACKAGES[@]}" "${PACKAGE_CHECK_PACKAGES[@]}"
    # A package is built as a packager builds it: the program alone, no tests.
    build_kurvex "$KURVEX_SOURCE/build-package" -DBUILD_TESTING=OFF
    (cd "$KURVEX_SOURCE/build-package" && cpack -G DEB >/dev/null)
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$KURVEX_SOURCE/build-package/CMakeCache.txt")
    "$KURVEX_SOURCE/scripts/check-package.sh" \
        "$KURVEX_SOURCE/build-package/kurvex_${version}_$(dpkg --print-architecture).deb"
    ;;
*)
    sed -n '2,11p' "$0"
    exit 2
    ;;
esac
