#!/usr/bin/env python3
"""pivora-solve --ranges against glpsol --ranges (Debian package glpk-utils).

Writes COUNT random models (CPLEX LP: 2 to 8 columns and rows of small
integers, "<=" and ">=" rows, both senses, some columns with an upper bound)
and keeps those whose optimum glpsol reports unique and not degenerate: every
basic row and column strictly inside its bounds, every non-basic one with a
marginal other than 0. On those it compares, within glpsol's five decimals:

- each column's objective coefficient range ("Obj coef range") and marginal;
- each non-basic row's right-hand side range with GLPK's activity range of
  that row (the range its active bound may move in), the objective at both
  ends, and its marginal;
- each basic row: its range runs from its activity to no limit on the side
  it does not rest on (GLPK's activity range of a basic row is another
  figure, so only the activity is compared).

Prints how many models were compared, how many figures agree, and every
disagreement with its file, which is kept.

    bench/compare_ranges.py build/cli/pivora-solve [COUNT] [SEED]
"""
import json
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile


def model_text(rnd):
    n = rnd.randint(2, 8)
    m = rnd.randint(2, 8)
    sense = rnd.choice(["Maximize", "Minimize"])
    lines = [sense, " obj: " + " ".join(f"+ {rnd.randint(1, 9)} x{j + 1}" for j in range(n))]
    lines.append("Subject To")
    for i in range(m):
        terms = " ".join(f"+ {rnd.randint(1, 9)} x{j + 1}" for j in range(n) if rnd.random() < 0.8) or "+ 1 x1"
        if sense == "Maximize" or rnd.random() < 0.3:
            lines.append(f" c{i + 1}: {terms} <= {rnd.randint(10, 60)}")
        else:
            lines.append(f" c{i + 1}: {terms} >= {rnd.randint(5, 40)}")
    lines.append("Bounds")
    for j in range(n):
        if rnd.random() < 0.25:
            lines.append(f" x{j + 1} <= {rnd.randint(1, 6)}")
    lines.append("End")
    return "\n".join(lines) + "\n"


def glpk_number(text):
    if text == ".":
        return 0.0
    if text == "+Inf":
        return math.inf
    if text == "-Inf":
        return -math.inf
    return float(text)


def glpk_ranges(path):
    """Rows and columns of glpsol's ranging report: name -> figures."""
    entries = {"rows": {}, "columns": {}}
    section = None
    lines = open(path).read().splitlines()
    k = 0
    while k < len(lines):
        line = lines[k]
        if "Row name" in line:
            section = "rows"
        elif "Column name" in line:
            section = "columns"
        parts = line.split()
        if section and len(parts) >= 9 and parts[0].isdigit():
            second = lines[k + 1].split()
            first = dict(name=parts[1], status=parts[2], activity=glpk_number(parts[3]),
                         slack_or_cost=glpk_number(parts[4]), lower=glpk_number(parts[5]),
                         act_low=glpk_number(parts[6]), coef_low=glpk_number(parts[7]),
                         obj_low=glpk_number(parts[8]))
            # The second line: marginal, upper bound, activity and coefficient
            # range ends, objective at break point (and limiting variable).
            first.update(marginal=glpk_number(second[0]), upper=glpk_number(second[1]),
                         act_up=glpk_number(second[2]), coef_up=glpk_number(second[3]),
                         obj_up=glpk_number(second[4]) if len(second) > 4 else math.nan)
            entries[section][parts[1]] = first
            k += 2
            continue
        k += 1
    return entries


def clear_optimum(glpk):
    for section in ("rows", "columns"):
        for e in glpk[section].values():
            if e["status"] == "BS":
                if min(abs(e["activity"] - e["lower"]), abs(e["activity"] - e["upper"])) < 1e-6:
                    return False
            elif abs(e["marginal"]) < 1e-6:
                return False
    return True


def same(a, b):
    if a is None:
        return math.isinf(b)
    if math.isinf(b):
        return False
    return abs(a - b) <= 1e-5 * max(1.0, abs(b)) + 1e-5


def compare(ours, text_ranges, glpk):
    """Figures compared, and the differences as text."""
    figures, differences = 0, []
    solution = ours["solutions"][0]
    for name, e in glpk["columns"].items():
        r = ours["ranges"]["columns"][name]
        for what, a, b in (("cost_lower", r["cost_lower"], e["coef_low"]), ("cost_upper", r["cost_upper"], e["coef_up"]),
                           ("reduced cost", solution["reduced_cost"][name], e["marginal"])):
            figures += 1
            if not same(a, b):
                differences.append(f"column {name} {what}: ours {a}, glpsol {b}")
    for name, e in glpk["rows"].items():
        r = ours["ranges"]["rows"][name]
        price = solution["shadow_price"][name]
        figures += 1
        if not same(price, e["marginal"]):
            differences.append(f"row {name} shadow price: ours {price}, glpsol {e['marginal']}")
        if e["status"] == "BS":
            rests_low = math.isinf(e["upper"])  # a ">=" row: its range reaches down to its activity
            pairs = (("rhs_lower", r["rhs_lower"], -math.inf if rests_low else e["activity"]),
                     ("rhs_upper", r["rhs_upper"], e["activity"] if rests_low else math.inf))
        else:
            pairs = (("rhs_lower", r["rhs_lower"], e["act_low"]), ("rhs_upper", r["rhs_upper"], e["act_up"]),
                     ("objective at lower", text_ranges[name][0], e["obj_low"]),
                     ("objective at upper", text_ranges[name][1], e["obj_up"]))
        for what, a, b in pairs:
            figures += 1
            if not same(a, b):
                differences.append(f"row {name} {what}: ours {a}, glpsol {b}")
    return figures, differences


def objective_at_ends(pivora, path):
    """Row name -> (objective at lowest, at highest) from the text report."""
    out = subprocess.run([pivora, "--ranges", "--digits", "15", path], capture_output=True, text=True).stdout
    rows, inside = {}, False
    for line in out.splitlines():
        if line.startswith("Constraint"):
            inside = True
            continue
        parts = line.split()
        if inside and len(parts) == 8:
            value = lambda t: None if t == "-" else float(t)
            rows[parts[0]] = (value(parts[6]), value(parts[7]))
    return rows


def main():
    pivora = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    rnd = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 22)
    folder = tempfile.mkdtemp(prefix="compare_ranges_")
    models = compared = figures = disagreeing = 0
    kept = False
    for k in range(count):
        path = os.path.join(folder, f"m{k}.lp")
        with open(path, "w") as f:
            f.write(model_text(rnd))
        models += 1
        report = os.path.join(folder, f"m{k}.ranges")
        run = subprocess.run(["glpsol", "--lp", path, "--ranges", report], capture_output=True, text=True)
        if "OPTIMAL LP SOLUTION FOUND" not in run.stdout or not os.path.exists(report):
            continue
        glpk = glpk_ranges(report)
        if not clear_optimum(glpk):
            continue
        ours = json.loads(subprocess.run([pivora, "--json", "--ranges", path], capture_output=True,
                                         text=True).stdout)
        compared += 1
        n, differences = compare(ours, objective_at_ends(pivora, path), glpk)
        figures += n
        disagreeing += len(differences)
        if differences:
            kept = True
            print(f"{path}:")
            for d in differences:
                print("  " + d)
    print(f"{models} models, {compared} with a unique optimum that is not degenerate; "
          f"{figures} figures compared, {figures - disagreeing} agree")
    if not kept:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()
