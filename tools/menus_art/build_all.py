"""Remakes every menus, board, level and shell class file and then their previews."""

import make_board
import make_info_screens
import make_levels
import make_shell
import make_welcome
import preview

if __name__ == "__main__":
    for generator in (make_shell, make_welcome, make_board, make_levels, make_info_screens):
        generator.main()
    preview.main()
