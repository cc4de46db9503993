#!/usr/bin/env python3
"""Prints how much room the baked assets take, by top folder.

Usage: asset_budget.py ASSETS. Fails if they take 150 MB or more together, what a download may hold. A file that the
baker links under two names counts twice, as it does in a package; the baker's own notes (dot files) are left out.
"""
import sys
from collections import Counter
from pathlib import Path

LIMIT_MB = 150


def main():
    root = Path(sys.argv[1])
    sizes = Counter()
    for path in root.rglob("*"):
        if path.is_file() and not path.name.startswith("."):
            sizes[path.relative_to(root).parts[0]] += path.stat().st_size
    if not sizes:
        sys.exit(f"{root} holds no baked assets")
    for folder, size in sizes.most_common():
        print(f"{folder:12} {size / 1e6:7.1f} MB")
    total = sum(sizes.values()) / 1e6
    print(f"{'all':12} {total:7.1f} MB of {LIMIT_MB}")
    sys.exit(total >= LIMIT_MB)


if __name__ == "__main__":
    main()
