#!/usr/bin/env python3
"""Fails when a function in the given folders is longer than the limit.

A function's length runs from the line its body opens on to the line it closes on. Lambdas and
local classes count toward the function around them. Usage: check_function_lengths.py LIMIT DIR...
"""
import pathlib
import re
import sys

# A body opens after a parameter list and what may follow one: qualifiers, a trailing return
# type, a constructor's initialisers.
FUNCTION_HEAD = re.compile(r'\)\s*(?:const|noexcept|override|final|mutable|->\s*[\w:<>&*, ]+|\s)*(?::\s*[^{}]*)?$', re.S)
CONTROL = re.compile(r'(?:if|for|while|switch|catch|do|else)\b')
TOKENS = re.compile(r'//[^\n]*|/\*.*?\*/|R"(?P<d>[^(]*)\(.*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def blank(match):
    # Keeps the newlines so that line numbers stay true.
    return re.sub(r'[^\n]', ' ', match.group(0))


def long_functions(text, limit):
    text = TOKENS.sub(blank, text)
    text = re.sub(r'^[ \t]*#.*$', '', text, flags=re.M)
    stack = []  # per open brace: 'scope', 'function' or 'block'
    header_start = 0
    opened_at = {}
    line = 1
    for index, char in enumerate(text):
        if char == '\n':
            line += 1
        elif char in ';':
            header_start = index + 1
        elif char == '{':
            header = text[header_start:index]
            if 'function' in stack:
                kind = 'block'
            elif FUNCTION_HEAD.search(header) and not CONTROL.match(header.strip()):
                kind = 'function'
            elif not stack or stack[-1] == 'scope':
                kind = 'scope'
            else:
                kind = 'block'
            stack.append(kind)
            opened_at[len(stack)] = line
            header_start = index + 1
        elif char == '}':
            if stack:
                kind = stack.pop()
                if kind == 'function':
                    start = opened_at[len(stack) + 1]
                    if line - start + 1 > limit:
                        yield start, line - start + 1
            header_start = index + 1
    return


def main():
    limit = int(sys.argv[1])
    faults = []
    for folder in sys.argv[2:]:
        for path in sorted(pathlib.Path(folder).rglob('*')):
            if path.suffix not in ('.cpp', '.h'):
                continue
            for start, length in long_functions(path.read_text(errors='replace'), limit):
                faults.append(f'{path}:{start}: a function of {length} lines (at most {limit})')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
