#!/usr/bin/env python3
"""clang-tidy on every translation unit of a build whose path matches a pattern, except those whose
very input has passed before.

What clang-tidy finds follows from its version, the .clang-tidy configuration, the compile
command and the translation unit as the preprocessor gives it (every header included): a passed
run is kept under the SHA-256 of these, in the same cache as the long checks' results. Any
change of a source, a header, a flag or the configuration changes the key, and the file is
checked. FRESH_CHECKS=1 checks every file.

usage: clang_tidy_unless_passed.py BUILD_DIRECTORY PATTERN
"""
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys

build_directory, pattern = sys.argv[1], re.compile(sys.argv[2])
cache = pathlib.Path(os.environ.get('XDG_CACHE_HOME', pathlib.Path.home() / '.cache'))
records = cache / 'fixed-point-iteration' / 'passed-tidy'
fresh = os.environ.get('FRESH_CHECKS') == '1'

version = subprocess.run(['clang-tidy', '--version'], capture_output=True, check=True).stdout
configuration = pathlib.Path('.clang-tidy').read_bytes()


def preprocessed(entry):
    """The translation unit as the compiler's preprocessor gives it, without line markers."""
    arguments = shlex.split(entry['command'])
    kept = []
    skip_next = False
    for argument in arguments:
        if skip_next:
            skip_next = False
        elif argument == '-o':
            skip_next = True
        elif argument != '-c':
            kept.append(argument)
    return subprocess.run(kept + ['-E', '-P'], cwd=entry['directory'], capture_output=True,
                          check=True).stdout


def check(entry):
    """Returns (file, passed, was kept, clang-tidy's output)."""
    file = entry['file']
    key = hashlib.sha256()
    # The clone's folder is left out of the key, so that a clone elsewhere finds it.
    command = entry['command'].replace(os.getcwd(), '<clone>')
    for part in (version, configuration, command.encode(), preprocessed(entry)):
        key.update(hashlib.sha256(part).digest())
    record = records / key.hexdigest()
    if not fresh and record.exists():
        return file, True, True, ''
    run = subprocess.run(['clang-tidy', '-p', build_directory, '-quiet', file],
                         capture_output=True, text=True)
    if run.returncode == 0:
        records.mkdir(parents=True, exist_ok=True)
        record.write_text(file + '\n')
    return file, run.returncode == 0, False, run.stdout + run.stderr


entries = [entry for entry in json.loads(pathlib.Path(build_directory, 'compile_commands.json')
                                         .read_text())
           if pattern.search(entry['file'])]
failed = kept = 0
with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
    for file, passed, was_kept, output in pool.map(check, entries):
        kept += was_kept
        if not passed:
            failed += 1
            print(output, end='')
            print(f'clang-tidy: findings in {file}')
print(f'clang-tidy: {len(entries)} files, {kept} of them unchanged since they passed, '
      f'{len(entries) - kept - failed} passed now, {failed} with findings')
sys.exit(1 if failed else 0)
