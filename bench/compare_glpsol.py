#!/usr/bin/env python3
"""pivora-solve against glpsol (Debian package glpk-utils) on random models.

Writes COUNT random linear programs (CPLEX LP, free MPS and fixed MPS in
turn; small integers, decimals and mixed magnitudes; every relation, ranged
rows, every bound kind, objective constants, both senses) and solves each
with pivora-solve --json --exact and with glpsol (its simplex, and its exact
mode where the two disagree) on the same model written as free MPS. Prints how often status and optimum agree, and
every disagreement with its file, which is kept.

    bench/compare_glpsol.py build/cli/pivora-solve [COUNT] [SEED]

With --files, on files instead (public test sets, say): for each its size,
the status and optimum of pivora-solve (--relax) and of glpsol (--nomip: the
same relaxation), whether they agree, and, for every file pivora-solve
solves, the median time of a run of pivora-solve, glpsol and clp (Debian
package coinor-clp), the three run in turn RUNS times in one loop, as a
Markdown table:

    bench/compare_glpsol.py build/cli/pivora-solve --files [--runs RUNS] FILE...
"""
import json
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from fractions import Fraction


def number(rnd, kind):
    if kind == "integer":
        return str(rnd.randint(-9, 9))
    if kind == "decimal":
        return f"{rnd.uniform(-10, 10):.{rnd.randint(1, 3)}f}"
    mantissa = f"{rnd.uniform(1, 10):.2f}"
    sign = rnd.choice(["", "-"])
    return f"{sign}{mantissa}e{rnd.randint(-3, 3)}"


def model(rnd):
    """A random model as plain data: columns with cost and bounds, rows with
    entries and sides."""
    kind = rnd.choice(["integer", "decimal", "magnitude"])
    n = rnd.randint(1, 12)
    m = rnd.randint(1, 12)
    columns = []
    for j in range(n):
        bound = rnd.choices(["default", "lower", "upper", "both", "free", "fixed", "minus"],
                            [8, 2, 2, 2, 1, 1, 1])[0]
        low, up = sorted([rnd.randint(-5, 5), rnd.randint(-5, 10)])
        if bound == "upper":
            up = rnd.randint(0, 10)  # with the default lower bound 0, glpsol cannot take a crossing
        columns.append({"name": f"x{j + 1}", "cost": number(rnd, kind), "bound": bound,
                        "lower": str(low), "upper": str(up)})
    rows = []
    for i in range(m):
        entries = [(j, number(rnd, kind)) for j in range(n) if rnd.random() < 0.7]
        if not entries:
            entries = [(rnd.randrange(n), number(rnd, kind))]
        relation = rnd.choices(["<=", ">=", "=", "range"], [5, 3, 1, 1])[0]
        rhs = str({"<=": rnd.randint(0, 20), ">=": rnd.randint(-10, 5)}.get(relation, rnd.randint(-5, 5)))
        width = str(rnd.randint(1, 10))
        rows.append({"name": f"c{i + 1}", "entries": entries, "relation": relation, "rhs": rhs, "width": width})
    return {"maximize": rnd.random() < 0.5, "constant": str(rnd.randint(-5, 5)) if rnd.random() < 0.3 else "",
            "columns": columns, "rows": rows}


def term(a, name=""):
    """ "+ a name" or "- |a| name", as CPLEX LP writes a term."""
    return (f"- {a[1:]}" if a.startswith("-") else f"+ {a}") + (f" {name}" if name else "")


def write_lp(mdl):
    lines = ["Maximize" if mdl["maximize"] else "Minimize"]
    terms = " ".join(term(c["cost"], c["name"]) for c in mdl["columns"])
    lines.append(f" obj: {terms}" + (f" {term(mdl['constant'])}" if mdl["constant"] else ""))
    lines.append("Subject To")
    for r in mdl["rows"]:
        expr = " ".join(term(a, mdl["columns"][j]["name"]) for j, a in r["entries"])
        if r["relation"] == "range":
            upper = str(int(r["rhs"]) + int(r["width"]))
            lines.append(f" {r['name']}: {r['rhs']} <= {expr} <= {upper}")
        else:
            lines.append(f" {r['name']}: {expr} {r['relation']} {r['rhs']}")
    lines.append("Bounds")
    for c in mdl["columns"]:
        name, b = c["name"], c["bound"]
        if b == "lower":
            lines.append(f" {name} >= {c['lower']}")
        elif b == "upper":
            lines.append(f" {name} <= {c['upper']}")
        elif b == "both":
            lines.append(f" {c['lower']} <= {name} <= {c['upper']}")
        elif b == "free":
            lines.append(f" {name} free")
        elif b == "fixed":
            lines.append(f" {name} = {c['lower']}")
        elif b == "minus":
            lines.append(f" -inf <= {name} <= {c['upper']}")
    lines.append("End")
    return "\n".join(lines) + "\n"


def mps_fields(fields, fixed):
    if not fixed:
        return " " + " ".join(fields)
    # Columns 2-3, 5-12, 15-22, 25-36, 40-47, 50-61.
    starts = [1, 4, 14, 24, 39, 49]
    line = ""
    for start, field in zip(starts, fields):
        line = line.ljust(start) + field
    return line


def write_mps(mdl, fixed):
    kind = {"<=": "L", ">=": "G", "=": "E", "range": "G"}
    out = ["NAME          RANDOM", "ROWS", mps_fields(["N", "obj"], fixed)]
    out += [mps_fields([kind[r["relation"]], r["name"]], fixed) for r in mdl["rows"]]
    out.append("COLUMNS")
    for j, c in enumerate(mdl["columns"]):
        entries = [("obj", c["cost"])] + [(r["name"], a) for r in mdl["rows"] for jj, a in r["entries"] if jj == j]
        for row, a in entries:
            out.append(mps_fields(["", c["name"], row, a], fixed))
    out.append("RHS")
    for r in mdl["rows"]:
        out.append(mps_fields(["", "rhs", r["name"], r["rhs"]], fixed))
    if mdl["constant"]:
        out.append(mps_fields(["", "rhs", "obj", mdl["constant"]], fixed))
    ranged = [r for r in mdl["rows"] if r["relation"] == "range"]
    if ranged:
        out.append("RANGES")
        out += [mps_fields(["", "rng", r["name"], r["width"]], fixed) for r in ranged]
    out.append("BOUNDS")
    types = {"lower": [("LO", "lower")], "upper": [("UP", "upper")], "both": [("LO", "lower"), ("UP", "upper")],
             "free": [("FR", None)], "fixed": [("FX", "lower")], "minus": [("MI", None), ("UP", "upper")]}
    for c in mdl["columns"]:
        for t, key in types.get(c["bound"], []):
            out.append(mps_fields([t, "bnd", c["name"]] + ([c[key]] if key else []), fixed))
    out.append("ENDATA")
    return "\n".join(out) + "\n"


def pivora(solver, path, sense):
    run = subprocess.run([solver, "--json", "--exact", "--quiet", sense, path], capture_output=True, text=True,
                         timeout=600)
    if run.returncode != 0:
        return {"status": "refused: " + run.stderr.strip()}
    return json.loads(run.stdout)


def glpsol(path, fmt, sense, exact):
    return glpsol_run(["glpsol", fmt, path, sense, "--nopresol"] + (["--exact"] if exact else []), path)[0]


def glpsol_run(options, path):
    """glpsol with options, its solution written to a file and read back:
    the result and what glpsol printed."""
    sol = path + ".sol"
    run = subprocess.run(options + ["-w", sol], capture_output=True, text=True, timeout=600)
    result = {"status": "refused"} if run.returncode != 0 or not os.path.exists(sol) else {"status": "no status"}
    if os.path.exists(sol):
        for line in open(sol):
            if line.startswith("s bas"):
                _, _, _, _, primal, dual, objective = line.split()
                if primal == "n":
                    result = {"status": "infeasible"}
                elif dual == "n":
                    result = {"status": "unbounded"}
                elif primal == "f" and dual == "f":
                    result = {"status": "optimal", "objective": float(objective)}
                else:
                    result = {"status": f"undefined ({primal} {dual})"}
        os.remove(sol)
    return result, run.stdout


def agree(p, g):
    if p["status"] != g["status"]:
        return False
    if p["status"] != "optimal":
        return True
    a, b = float(p["objective"]), g["objective"]
    return abs(a - b) <= 1e-9 * max(1.0, abs(a))


def pivora_file(solver, path):
    run = subprocess.run([solver, "--json", "--relax", "--quiet", path], capture_output=True, timeout=600)
    if run.returncode != 0:
        return {"status": "refused", "why": run.stderr.decode(errors="replace").strip().splitlines()[0]}
    return json.loads(run.stdout)


def glpsol_file(path):
    """glpsol on a public file, in the form that reads it: LP, free MPS, else
    fixed MPS (glpsol's free reader takes no blanks in names). Returns the
    result, the format option that read it and the size glpsol reports."""
    formats = ["--lp"] if path.endswith(".lp") else ["--freemps", "--mps"]
    result, size = {"status": "refused"}, ""
    for fmt in formats:
        result, printed = glpsol_run(["glpsol", fmt, path, "--nomip", "--nopresol"], path)
        found = re.search(r"(\d+) rows?, (\d+) columns?, (\d+) non-zeros?", printed)
        size = f"{found.group(1)} x {found.group(2)}" if found else size
        if result["status"] != "refused":
            return result, fmt, size
        why = [line for line in printed.splitlines() if line.startswith(path + ":")]
        result["why"] = why[0][len(path) + 1:] if why else printed.strip().splitlines()[-1]
    return result, None, size


def run_time(command):
    """Wall seconds of one run of command, its output thrown away."""
    start = time.perf_counter()
    pid = os.posix_spawnp(command[0], command, os.environ,
                          file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
                                        (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)])
    os.waitpid(pid, 0)
    return time.perf_counter() - start


def median_times(commands, runs):
    """The commands run in turn, runs times, after one warm-up each: the
    median wall time of each, in milliseconds."""
    times = [[] for _ in commands]
    for k in range(runs + 1):
        for c, command in enumerate(commands):
            t = run_time(command)
            if k > 0:
                times[c].append(t)
    return [statistics.median(t) * 1000 for t in times]


def shown(result):
    if result["status"] == "optimal":
        return f"optimal {float(result['objective']):.10g}"
    return result["status"]


def compare_files(solver, files, runs):
    print("| file | size (glpsol) | pivora-solve | glpsol | agree | ms pivora | ms glpsol | ms clp |")
    print("|---|---|---|---|---|---|---|---|")
    tally = {}
    for path in files:
        p = pivora_file(solver, path)
        g, fmt, size = glpsol_file(path)
        if p["status"] == "refused" or g["status"] == "refused":
            verdict = "n/a"
        else:
            verdict = "yes" if agree(p, g) else "NO"
        tally[verdict] = tally.get(verdict, 0) + 1
        times = ["", "", ""]
        if p["status"] != "refused" and fmt:
            commands = [[solver, "--relax", path], ["glpsol", fmt, path, "--nomip"], ["clp", path, "-solve"]]
            times = [f"{t:.2f}" for t in median_times(commands, runs)]
        pv = shown(p) if p["status"] != "refused" else "refused: " + p["why"].split(": ", 2)[-1][:60]
        gv = shown(g) if g["status"] != "refused" else "refused: " + g.get("why", "")[:60]
        print(f"| {os.path.basename(path)} | {size} | {pv} | {gv} | {verdict} | " + " | ".join(times) + " |")
    print(json.dumps(tally))


def main():
    if "--files" in sys.argv:
        arguments = [a for a in sys.argv[1:] if a != "--files"]
        runs = 21
        if "--runs" in arguments:
            at = arguments.index("--runs")
            runs = int(arguments[at + 1])
            del arguments[at:at + 2]
        compare_files(arguments[0], arguments[1:], runs)
        return
    solver = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1300
    rnd = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 21)
    folder = tempfile.mkdtemp(prefix="compare_glpsol_")
    tally = {"models": 0, "status agrees": 0, "optimum agrees": 0, "exact proven": 0, "exact agrees": 0}
    statuses = {}
    kept = []
    for k in range(count):
        mdl = model(rnd)
        form = ["lp", "freemps", "fixedmps"][k % 3]
        path = os.path.join(folder, f"m{k:04d}." + ("lp" if form == "lp" else "mps"))
        with open(path, "w") as f:
            f.write(write_lp(mdl) if form == "lp" else write_mps(mdl, form == "fixedmps"))
        # glpsol reads the same model as free MPS: its LP reader takes
        # neither an objective constant nor a ranged row.
        glpsol_path = path + ".glpsol.mps"
        with open(glpsol_path, "w") as f:
            f.write(write_mps(mdl, False))
        sense = "--max" if mdl["maximize"] else "--min"
        fmt = "--freemps"
        p = pivora(solver, path, sense)
        g = glpsol(glpsol_path, fmt, sense, False)
        tally["models"] += 1
        statuses[p["status"]] = statuses.get(p["status"], 0) + 1
        exact = p.get("exact", {})
        if exact and exact.get("proven", True):
            tally["exact proven"] += 1
            exact_status = exact.get("status", p["status"])
            if exact_status == p["status"]:
                tally["exact agrees"] += 1
            if p["status"] == "optimal" and Fraction(exact["objective"]) != Fraction(str(p["objective"])) and \
                    abs(float(Fraction(exact["objective"])) - float(p["objective"])) > 1e-9 * max(1, abs(p["objective"])):
                print(f"{path}: exact optimum {exact['objective']} far from {p['objective']}")
        if agree(p, g):
            tally["status agrees"] += 1
            tally["optimum agrees"] += p["status"] == "optimal"
            os.remove(path)
            os.remove(glpsol_path)
            continue
        ge = glpsol(glpsol_path, fmt, sense, True)
        kept.append(path)
        print(f"{path}: pivora {p['status']} {p.get('objective', '')}; glpsol {g['status']} {g.get('objective', '')};"
              f" glpsol --exact {ge['status']} {ge.get('objective', '')}; exact proof {exact.get('status', p['status'])}")
    print(json.dumps({"tally": tally, "pivora statuses": statuses, "kept": len(kept), "folder": folder}, indent=1))
    if not kept:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()
