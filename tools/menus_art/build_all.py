"""Remakes every menus, board, level and shell class file and then their previews."""

import make_board
import make_gate
import make_info_screens
import make_levels
import make_shell
import make_welcome
import preview
from svgkit import write_all

GENERATORS = (make_shell, make_welcome, make_board, make_levels, make_info_screens, make_gate)

if __name__ == "__main__":
    for generator in GENERATORS:
        write_all(generator.classes())
    preview.main()
