# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# For the scripts that build the sources again elsewhere and compare what
# comes out (the reproducibility tests, Linux and Windows): sourced after
# tests/support/checks.sh, whose check they use.

# clone_working_tree SOURCE_DIR FOLDER [TOUCH_DATE]: a clone of the sources in
# FOLDER with the working tree's files (changes not yet committed too); with
# TOUCH_DATE, every file's time set to it.
clone_working_tree() {
    git clone --quiet "$1" "$2" &&
        (cd "$1" && git ls-files -z | xargs -0 cp --parents -t "$2") &&
        if [ $# -ge 3 ]; then find "$2" -path "$2/.git" -prune -o -exec touch -h -d "$3" {} +; fi
}

# logged LOG COMMAND...: runs COMMAND, its output in LOG; where it fails,
# prints the last 30 lines of LOG on standard error.
logged() {
    "${@:2}" >"$1" 2>&1 || {
        tail -n 30 "$1" >&2
        return 1
    }
}

# build_twice SOURCE_DIR BUILD FIRST SECOND: clones the sources into the
# folders FIRST and SECOND (clone_working_tree) and runs BUILD FOLDER in each,
# its output in FOLDER.log (logged), the two builds as unlike as one machine
# makes them: the first under the umask 022, in the time zone UTC, without
# SOURCE_DATE_EPOCH (the last commit's time serves); the second, its files'
# times set to another date, under the umask 002, in UTC+10, with
# SOURCE_DATE_EPOCH set to the last commit's time.
build_twice() {
    local source=$1 build=$2 first=$3 second=$4 commit_time
    commit_time=$(git -C "$source" log -1 --format=%ct) &&
        clone_working_tree "$source" "$first" &&
        (
            unset SOURCE_DATE_EPOCH
            export TZ=UTC
            umask 022
            logged "$first.log" "$build" "$first"
        ) &&
        clone_working_tree "$source" "$second" "2001-02-03 04:05:06" &&
        (
            export SOURCE_DATE_EPOCH=$commit_time TZ=Asia/Vladivostok
            umask 002
            logged "$second.log" "$build" "$second"
        )
}

# windows_release FOLDER: makes the Windows release, both programs', in the
# sources of FOLDER as ./setup.sh windows does.
windows_release() (
    cd "$1" &&
        cmake --preset windows -DBUILD_TESTING=OFF -DTOLVIK_BENCH=OFF &&
        cmake --preset windows-x86 -DBUILD_TESTING=OFF -DTOLVIK_BENCH=OFF &&
        tools/windows_release.sh
)

# same_bits DESCRIPTION FIRST SECOND: checks that two files are the same to
# the bit; where they are not, diffoscope tells how.
same_bits() {
    if cmp -s "$2" "$3"; then
        check "$1" same same
    else
        check "$1" same different
        diffoscope --text - "$2" "$3" | head -n 100
    fi
}

# same_files FIRST_FOLDER SECOND_FOLDER: same_bits for each file of the first
# folder and its namesake in the second.
same_files() {
    local file
    for file in "$1"/*; do
        [ -f "$file" ] || continue
        same_bits "${file##*/}: the same from both builds" "$file" "$2/${file##*/}"
    done
}
