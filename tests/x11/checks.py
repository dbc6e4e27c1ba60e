"""What the real-window Python tests share with checks.sh: each comparison printed as ok or
FAIL, and the list of those that failed, which decides the test's exit status."""
failures = []


def check(what, expected, actual):
    if expected == actual:
        print(f"ok: {what}")
    else:
        print(f"FAIL: {what}: expected {expected!r}, got {actual!r}")
        failures.append(what)
