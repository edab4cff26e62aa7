#!/usr/bin/env python3
"""Fails, naming file and line, on an include of the program's code that
scripts/include-rules.txt does not allow, and on an include written twice in a file.

Usage: scripts/check-includes.py [ROOT]   (ROOT: the checkout, by default this one)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SOURCES = ('.h', '.cpp')
RULES = 'scripts/include-rules.txt'
ANY = '*'  # the folder and those under it may include any other: the tests, say


def read_rules(path):
    rules, problems = {}, []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            folder, colon, allowed = line.partition(':')
            folder = folder.strip()
            if not colon:
                problems.append(f'{path}:{number}: expected "folder: the folders it may include"')
            elif folder in rules:
                problems.append(f'{path}:{number}: {folder} has a line already')
            else:
                rules[folder] = set(allowed.split())
    for folder, allowed in rules.items():
        for other in sorted(allowed - rules.keys() - {ANY}):
            problems.append(f'{path}: {folder} may include {other}, which has no line')
    circle = find_circle(rules)
    if circle:
        problems.append(f'{path}: the rules run in a circle: {" -> ".join(circle)}')
    return rules, problems


def find_circle(rules):
    state = {}

    def visit(folder, trail):
        state[folder] = 'open'
        for other in sorted(rules.get(folder, set()) - {ANY}):
            if state.get(other) == 'open':
                return trail[trail.index(other):] + [other]
            if other not in state:
                found = visit(other, trail + [other])
                if found:
                    return found
        state[folder] = 'done'
        return None

    for folder in sorted(rules):
        if folder not in state:
            found = visit(folder, [folder])
            if found:
                return found
    return None


def folder_of(path):
    return os.path.dirname(path)


def check(root):
    rules, problems = read_rules(os.path.join(root, RULES))
    tops = sorted({folder.split('/')[0] for folder in rules})
    for top in tops:
        for directory, subdirs, files in os.walk(os.path.join(root, top)):
            subdirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.relpath(os.path.join(directory, name), root)
                problems += check_file(root, path, rules, tops)
    return problems


def rule_of(folder, rules):
    if folder in rules:
        return rules[folder]
    while '/' in folder:
        folder = folder_of(folder)
        if ANY in rules.get(folder, ()):
            return rules[folder]
    return None


def check_file(root, path, rules, tops):
    folder = folder_of(path)
    allowed = rule_of(folder, rules)
    if allowed is None:
        return [f'{path}:1: its folder {folder} has no line in {RULES}']
    problems, seen = [], {}
    with open(os.path.join(root, path), encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            if included in seen:
                problems.append(f'{path}:{number}: {included} is included already on line {seen[included]}')
                continue
            seen[included] = number
            ours = included.split('/')[0] in tops or os.path.isfile(os.path.join(root, included))
            if not ours or '/' not in included:
                continue  # the system's, Qt's, a library's
            target = folder_of(included)
            if target != folder and target not in allowed and ANY not in allowed:
                names = ', '.join(sorted(allowed)) or 'no other folder'
                problems.append(f'{path}:{number}: includes {included}, but {folder} may include {names} '
                                f'({RULES})')
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    problems = check(root)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
