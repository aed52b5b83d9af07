#!/usr/bin/python3
"""The functions that can be on the stack when the program sleeps, one a line: Asyncify's only-list.

Reads the program as the web build links it, but with no function made able to sleep and with its
functions' names (--profiling-funcs), in Binaryen's text (wasm-dis), and follows the calls back from the
imports that sleep: a direct call to its callee, an indirect call to every function of the table with
its signature, the only ones it can reach. Whatever can reach a sleeping import so is listed, and
nothing else can be on the stack when the program sleeps.

    sleeping_paths.py PROGRAM.wasm OUT.txt IMPORT...
"""

import re
import subprocess
import sys

FUNC = re.compile(r'^ \(func \$(\S+)((?: \(param \$\w+ \w+\))*)(?: \(result (\w+)\))?')
IMPORT = re.compile(r'^ \(import "[^"]*" "[^"]*" \(func \$(\S+)((?: \(param [\w ]+\))*)(?: \(result (\w+)\))?')
CALL = re.compile(r'\((?:call|return_call) \$(\S+)')
INDIRECT = re.compile(r'\((?:call_indirect|return_call_indirect) (?:\$\S+ )?\(type \$(\S+)\)')
PLAIN = re.compile(r'^[A-Za-z_$][\w$]*$')
PARAM_KINDS = re.compile(r'\(param ((?:\$\w+ )?[\w ]+)\)')


def unescape(name):
    # wasm-dis writes a name's spaces, commas and brackets as \XX (hex); the list takes them as they are.
    return re.sub(rb'\\([0-9a-f]{2})', lambda m: bytes([int(m.group(1), 16)]), name.encode()).decode('utf-8')


def signature(params, result):
    # Binaryen's name for a function type, as call_indirect names it: i32_i32_=>_none
    kinds = [kind for group in PARAM_KINDS.findall(params) for kind in group.split() if not kind.startswith('$')]
    return '_'.join(kinds or ['none']) + '_=>_' + (result or 'none')


def read(program):
    text = subprocess.run(['wasm-dis', program], check=True, capture_output=True, text=True).stdout
    functions = {}  # name: (signature, direct callees, indirect signatures)
    imports = set()
    table = set()
    current = None
    for line in text.splitlines():
        if line.startswith(' (func '):
            match = FUNC.match(line)
            current = (signature(match.group(2), match.group(3)), set(), set())
            functions[match.group(1)] = current
        elif line.startswith(' (import '):
            current = None
            match = IMPORT.match(line)
            if match:
                imports.add(match.group(1))
        elif line.startswith(' (elem '):
            current = None
            table.update(re.findall(r'\$(\S+)', line.split(')', 1)[1]))
        elif line.startswith(' ('):
            current = None
        elif current and line.startswith('  '):
            current[1].update(CALL.findall(line))
            current[2].update(INDIRECT.findall(line))
    return functions, imports, table


def main(program, out, sleeping_imports):
    functions, imports, table = read(program)
    missing = set(sleeping_imports) - imports
    if missing:
        sys.exit(f'sleeping_paths.py: {program} imports no {", ".join(sorted(missing))}')
    # An indirect call's type that no function of the table has would mean the signatures are misread,
    # and the calls through it left out.
    in_table = {functions[name][0] for name in table if name in functions}
    unread = set().union(*(indirect for _, _, indirect in functions.values())) - in_table
    if unread:
        sys.exit(f'sleeping_paths.py: calls through {", ".join(sorted(unread))}, which no function of the table has')
    sleeping = set(sleeping_imports)
    changed = True
    while changed:
        changed = False
        # The signatures of the table's functions that may sleep: what an indirect call of one may reach.
        indirect = {functions[name][0] for name in table if name in sleeping and name in functions}
        for name, (_, callees, signatures) in functions.items():
            if name in sleeping:
                continue
            # The C library (plain names but main's) and the C++ runtime's type information call only their
            # own functions through their pointers: a stream's write and seek, a class's search of its
            # bases. Taken by signature alone, printf and a type's bases would seem to reach the message box.
            if name.startswith('__cxxabiv1::') or (PLAIN.match(name) and name != 'main'):
                signatures = set()
            if callees & sleeping or signatures & indirect:
                sleeping.add(name)
                changed = True
    # emcc reads a dot in the list as a space: a name made unique with one (".1") is matched by a wildcard.
    # A star, of a pointer's type or so, is a wildcard too; a name that another such line matches already
    # is left out, as Binaryen warns of a line that matches nothing more.
    listed = sorted({unescape(name).replace('.', '*') for name in sleeping - set(sleeping_imports)})
    wildcards = [(line, re.compile('.*'.join(map(re.escape, line.split('*'))))) for line in listed if '*' in line]
    listed = [line for line in listed
              if not any(other != line and pattern.fullmatch(line) for other, pattern in wildcards)]
    with open(out, 'w', encoding='utf-8') as file:
        file.writelines(name + '\n' for name in listed)


if __name__ == '__main__':
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
