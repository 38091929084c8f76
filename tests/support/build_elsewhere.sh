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
