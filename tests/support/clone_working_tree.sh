# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# For the scripts that build the sources again elsewhere (the reproducibility
# tests, Linux and Windows): sourced, it defines clone_working_tree.

# clone_working_tree SOURCE_DIR FOLDER [TOUCH_DATE]: a clone of the sources in
# FOLDER with the working tree's files (changes not yet committed too); with
# TOUCH_DATE, every file's time set to it.
clone_working_tree() {
    git clone --quiet "$1" "$2" &&
        (cd "$1" && git ls-files -z | xargs -0 cp --parents -t "$2") &&
        if [ $# -ge 3 ]; then find "$2" -path "$2/.git" -prune -o -exec touch -h -d "$3" {} +; fi
}
