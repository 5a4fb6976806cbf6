"""Parses as Transact-SQL the schema and every statement that the other tests made the program send.

Usage: parse.py PROGRAM LOG, where PROGRAM prints the dialect's own statements.
"""

import multiprocessing
import pathlib
import re
import subprocess
import sys

from sqlfluff.core import Linter

# The parser is slow, so runs of like items are cut short. That loses no name: the schema has them all.
ITEM = r"(?:[\w.]+|\?)"
REPETITIONS = [
    (rf"(?<=\(){ITEM}(?:, {ITEM}){{2,}}(?=\)(?: VALUES|$))", "a, b"),  # an INSERT's two lists
    (r"(?<=IN \(\?)(?:, \?)+", ""),
    (r"(?<=, )(?:(?:\w+\.\w+|NULL), )+", ""),  # plain columns amid a selection
    (r"(?<=, )(?:\w+ = \?, )+", ""),  # plain assignments amid others
]

# Shows that the parser can still say no.
FOREIGN = ["SELECT a FROM t WHERE b = 1 LIMIT 1", "INSERT INTO t (a) VALUES (1) RETURNING a"]


def shape(statement):
    for pattern, replacement in REPETITIONS:
        statement = re.sub(pattern, replacement, statement)
    return statement


def faults(statement):
    # The parser wants an "=" here, which Transact-SQL does not have.
    statement = re.sub(r"^SET LOCK_TIMEOUT (\d+)$", r"SET LOCK_TIMEOUT = \1", statement)
    parsed = Linter(dialect="tsql").parse_string(statement.replace("?", "@p") + "\n")
    return [violation.desc() for violation in parsed.violations]


def main(program, log):
    own = subprocess.run([program], check=True, capture_output=True, encoding="utf-8").stdout
    sent = pathlib.Path(log).read_text("utf-8") if pathlib.Path(log).exists() else ""
    if not sent:
        return "No statement has been collected: run this test with the others, or after them."
    if not all(map(faults, FOREIGN)):
        return "The parser accepts what is not Transact-SQL."

    shapes = set(own.splitlines()) | set(map(shape, sent.splitlines()))
    statements = sorted(shapes, key=len, reverse=True)
    with multiprocessing.Pool() as pool:
        results = pool.map(faults, statements, chunksize=1)
    refused = [(statement, found) for statement, found in zip(statements, results) if found]
    for statement, found in refused:
        print(statement, *found, sep="\n    ")
    print(f"{len(statements) - len(refused)} of {len(statements)} statements parse.")
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
