"""Reader of the module form of table listings.

Sections are "# <Kind> <number>: <title>" and keyed by their number. In
them, each table is a bold line with its name and caption,

    **`name`** "Caption"

followed by a facts sentence (Key `id` (auto). / Key (`a`, `b`). / No key.,
then Audit log `x`. or Audit trigger `x`. / No audit log. / No audit
trigger.), a six-cell column table whose type cell holds the size
("`tcDecimal` 13,2") and whose check cell reads "`chk_x`: `putY`", and key
lines:

    - Foreign key (`a`) -> `t` (`b`), on delete cascade, on update cascade.
    - Index `n` on (`a`, `b`).  /  Unique index `n` on (...).
    - Unique index without a name on (...).  /  Unique index on (...).
    - Removed index on (...).

A column table under prose rather than a table (a module adding columns to a
table declared elsewhere) becomes an addition record: the table is the last
one the prose names after "to", the table it follows the one it names after
"after registering" (else the last table read). Views and the foreign keys
prose adds are listed on stderr to be written by hand.

Called from gen_schema_tables.py with --modulo; writes one .cpp per section
holding tables, with the arrays k<Stem> and, when the section adds to other
tables, k<Stem>Adicoes.
"""
import re
import sys
from pathlib import Path

from importers import tabelas_por_titulo as titulos

BOLD = re.compile(r'^\*\*`([^`]+)`\*\*\s*(?:"((?:[^"\\]|\\.)*)"\s*$|(.*))')
NAMES = re.compile(r"`([^`]+)`")
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')
FK = re.compile(r"^- Foreign key \(([^)]*)\) -> `([^`]+)` \(([^)]*)\)(.*)\.$")
INDEX = re.compile(r"^- (Unique index|Index|Removed index)( without a name)?(?: `([^`]+)`)? on \(([^)]*)\)"
                   r"(, declared as a unique constraint)?\.$")
COLUMN = re.compile(r'^- Column `([^`]+)` (`\w+`(?: \d+(?:,\d+)?)?), (null|not null), ("(?:[^"\\]|\\.)*")\.$')


def parse_facts(line, t):
    key = re.search(r"\bKey `([^`]+)` \(auto\)\.", line)
    keys = re.search(r"\bKey \(([^)]*)\)\.", line)
    if key:
        pass  # the auto column is the key by itself
    elif keys:
        t.pk = NAMES.findall(keys.group(1))
    elif not re.search(r"No (primary )?key", line):
        t.unread.append("key: " + line)
    log = re.search(r"Audit (?:log|trigger) `([^`]+)`", line)
    if log:
        t.log = log.group(1)
    elif not re.search(r"No audit (log|trigger)", line):
        t.unread.append("audit: " + line)


def parse_row(line, t):
    cells = [c.strip() for c in line.strip().strip("|").split("|")]
    if len(cells) == 6:
        m = re.fullmatch(r"`([^`]+)`:\s*`([^`]+)`", cells[4])
        if m:
            cells[4] = "`%s`, values of `%s`" % m.groups()
    titulos.parse_row("| " + " | ".join(cells) + " |", t)


def parse_key_line(line, t):
    m = COLUMN.match(line)
    if m:
        parse_row("| `%s` | %s | %s |  |  | %s |" % m.groups(), t)
        return True
    m = FK.match(line)
    if m:
        rest = m.group(4)
        on_delete = "tfCascade" if "on delete cascade" in rest else "tfRestrict"
        on_update = "tfCascade" if "on update cascade" in rest else "tfRestrict"
        t.fks.append((NAMES.findall(m.group(1)), m.group(2), NAMES.findall(m.group(3)), on_delete, on_update, True))
        return True
    m = INDEX.match(line)
    if not m:
        return False
    cols = NAMES.findall(m.group(4))
    if m.group(1) == "Removed index":
        t.drops.append((cols, False))
    else:
        t.indexes.append((cols, m.group(3) or "", m.group(1) == "Unique index", bool(m.group(5))))
    return True


def parse_section(body):
    items = []
    t = None
    last_table = None
    facts_next = False
    prose = ""
    for raw in body.splitlines():
        line = raw.rstrip()
        b = BOLD.match(line)
        if b and (b.group(3) or "").startswith("(declared"):
            # A table of an earlier step or block, changed here.
            t = titulos.Tabela(b.group(1), "Additions to table")
            t.after = last_table
            items.append(t)
            facts_next = False
            continue
        if b:
            t = titulos.Tabela(b.group(1), "Table")
            t.desc = b.group(2) or ""
            if b.group(3):
                t.unread.append("caption: " + b.group(3))
            items.append(t)
            last_table = t.name
            facts_next = True
            continue
        if line.startswith("**View"):
            t = titulos.Tabela(NAMES.findall(line)[0], "View")
            t.unread.append("view, declared by hand: " + line)
            items.append(t)
            continue
        if line.startswith("**") or line.startswith("#"):
            t = None
            continue
        if not line:
            continue
        if t is not None and facts_next:
            facts_next = False
            parse_facts(line, t)
            continue
        if line.startswith("|"):
            if t is None and prose:
                # Columns under prose: added to a table of another step.
                alvo = re.findall(r"\bto (?:the (?:table |[\w -]+? )?)?`([^`]+)`", prose)
                apos = re.search(r"after registering `([^`]+)`", prose)
                t = titulos.Tabela(alvo[-1] if alvo else "?", "Additions to table")
                t.after = apos.group(1) if apos else last_table
                if not alvo:
                    t.unread.append("additions without a table: " + prose[:120])
                items.append(t)
            if t is not None and line.startswith("| `"):
                parse_row(line, t)
            continue
        if line.startswith("- ") and t is not None and t.kind != "View":
            if not parse_key_line(line, t):
                t.unread.append(line)
            continue
        if t is None and re.match(r"- (on|right after)|\*Foreign key", line):
            print("prose key, written by hand: " + line[:200], file=sys.stderr)
        t = None
        prose = line
    return items


def main(args, gen):
    """Imports the sections of args.documento named by --secao NUMBER=Stem."""
    return titulos.main(args, gen, parse_section, "core/schema/modules/DeclaracaoModulos.h")
