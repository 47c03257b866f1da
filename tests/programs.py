"""What the Python tests share: the build's list of programs and a command that must succeed."""
import subprocess
import sys


def read_programs(path):
    """The programs.txt that the build writes: {name: built path}, in the build's order."""
    with open(path, encoding="utf-8") as listing:
        return dict(line.split(" ", 1) for line in listing.read().splitlines() if line)


def run(*command, **options):
    """Runs `command` and returns its standard output; ends the test when it fails."""
    done = subprocess.run(command, capture_output=True, text=True, check=False, **options)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{done.stdout}\n{done.stderr}")
    return done.stdout
