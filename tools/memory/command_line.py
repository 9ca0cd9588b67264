"""The command line the memory tools share: their own options, then the command to run."""

import argparse


def parse_with_command(parser):
    """The parsed options, with `command`, the words after the tool's own (a leading -- left
    out), which must name a command."""
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    if options.command[:1] == ["--"]:
        options.command = options.command[1:]
    if not options.command:
        parser.error("no command to run")
    return options
