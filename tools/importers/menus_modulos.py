"""One-time importer of the module menu trees.

Reads the menu trees of a Markdown document: after each line starting with
"*The tree", a bullet list nested by two-space indentation, one entry a line:
the caption in double quotes (or the word separator), then after ": " the
word submenu or `Handler` -> what it opens, then attributes separated by
"; ": key `k`, a shortcut (Ctrl+X), icon n, administrator, and a condition.
The module of each tree is named by the heading's code in parentheses
("(module code "FP")"); trees of one module are joined in document order.

Writes one C++ file of data per module, src/ui/menus/Menu<CODE>.cpp, which
is then edited like any other code.

    python3 tools/importers/menus_modulos.py DOCUMENT OUTPUT_FOLDER
"""
import re
import sys
from collections import OrderedDict

# Heading of each menu section and the module code its tree belongs to.
MODULOS = OrderedDict([
    ("Payroll module menu", "FP"),
    ("Administration module menu", "Torvik"),
    ("Time and attendance module menu", "PTE"),
    ("Health and safety module menu", "SMT"),
    ("People management module menu", "GPE"),
    ("Positions and salaries module menu", "CS"),
    ("Benefits module menu", "BEN"),
    ("Recruitment and selection module menu", "SEL"),
    ("Training module menu", "TRE"),
    ("Payroll integrations menu", "FP"),
])

CONDICOES = [
    (re.compile(r"^public employers only$"), "publica"),
    (re.compile(r"^not for public employers$"), "privada"),
    (re.compile(r'^state "(\w\w)"$'), "estado:{0}"),
    (re.compile(r"^only when `(\w+)`$"), "chave:{0}"),
    (re.compile(r"^only when at least one of the state entries below exists$"), "filhos"),
    (re.compile(r"^enabled only for public or mixed employers$"), "habilitado:publicaOuMista"),
    (re.compile(r"^only on a test schema in restricted production$"), "esocialTeste"),
]


# What a handler does to the screen before showing it, as properties set on
# it ("name=value", comma-separated); "" for nothing.
PREPAROS = [
    (r"^in historical mode$", "modoHistorico=1"),
    (r'^change record "(\w+)"$', "tipoAlteracao={0}"),
    (r"^out of query mode$", "modoConsulta=0"),
    (r'^for module "(\w+)"$', "modulo={0}"),
    (r"^without its select button$", "botaoSelecionar=0"),
    (r"^in the 2017 layout$", "layout2017=1"),
    (r"^model `(\w+)`$", "modelo={0}"),
    (r"^for workers without employment bond$", "tipoVinculo=tvSemVinculo"),
    (r"^in recruitment mode$", "modoRecrutamento=1"),
    (r"^including blocked candidates$", "incluirBloqueados=1"),
    (r"^when the time module is active$", "moduloAtivo=PTE"),
    (r"^when the benefits module is active$", "moduloAtivo=BEN"),
    (r"^(for all routines|for all processes|with no filter|with no data set|\(interns\)|\(earlier layout\)"
     r"|the eConsignado file import|.*\(see handlers\))$", ""),
]


# The access point each kind of change record passes to its screen.
PONTOS_ALTERACAO = {"E": "mudanca_estabelecimento", "L": "mudanca_lotacao_tributaria", "CF": "mudanca_cargo_funcao",
                    "D": "mudanca_departamento", "R": "mudanca_salarial", "S": "mudanca_sindicato",
                    "G": "mudanca_grupo_pagamento", "U": "mudanca_centros_custos"}


def preparo(texto):
    if not texto:
        return ""
    m = re.match(r'^change record "(\w+)"$', texto)
    if m:
        return f"tipoAlteracao={m[1]},pontoAcesso={PONTOS_ALTERACAO[m[1]]}"
    for padrao, codigo in PREPAROS:
        m = re.match(padrao, texto)
        if m:
            return codigo.format(*m.groups())
    sys.exit("unknown preparation: " + texto)


def texto_c(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def condicao(texto, desconhecidas):
    for padrao, codigo in CONDICOES:
        m = padrao.match(texto)
        if m:
            return codigo.format(*m.groups())
    desconhecidas.add(texto)
    return "outra:" + texto


def entrada(nivel, corpo, desconhecidas):
    e = {"nivel": nivel, "descricao": "", "acao": "", "alvo": "", "preparo": "", "chave": "", "atalho": "",
         "icone": -1, "admin": False, "condicao": "", "publica": ""}
    m = re.match(r"^separator(?: \((.*)\))?$", corpo)
    if m:
        e["descricao"] = "-"
        if m[1]:
            e["condicao"] = condicao(m[1], desconhecidas)
        return e
    # The one caption the document leaves open.
    corpo = re.sub(r"^a last top-level menu \(caption left to the implementer\)", '"&Sessões"', corpo)
    m = re.match(r'^"([^"]*)"((?:\s*\(public employers: "[^"]*"\))?[^:]*?)(?::\s(.*))?$', corpo)
    if not m:
        sys.exit("unreadable line: " + corpo)
    e["descricao"] = m[1]
    publica = re.search(r'\(public employers: "([^"]*)"\)', m[2] or "")
    if publica:
        e["publica"] = publica[1]
    partes = [p.strip() for p in (m[3] or "").split("; ")] if m[3] else []
    if partes and partes[0] != "submenu":
        h = re.match(r"^`([\w.]+)`(?:\s*→\s*(.*))?$", partes[0])
        if h:
            e["acao"] = h[1]
            alvo = (h[2] or "").strip()
            c = re.match(r"^`([\w.]+)`(.*)$", alvo) or re.match(r"^(.*?)`([\w.]+)`(.*)$", alvo)
            if c and len(c.groups()) == 2:
                e["alvo"] = c[1]
                alvo = c[2]
            elif c:
                e["alvo"] = c[2]
                alvo = (c[1] + c[3]).strip()
            alvo = re.sub(r"\s*\(Part [\d.]+\)", "", alvo).strip().lstrip(",").strip()
            e["preparo"] = preparo(alvo)
            if e["preparo"].startswith("tipoAlteracao="):
                e["alvo"] = "TFormRegistroAlteracaoDados"
        else:
            partes.insert(1, partes[0])
    for p in partes[1:]:
        if not p:
            continue
        if p.startswith("key `"):
            e["chave"] = p[5:].rstrip("`")
        elif re.fullmatch(r"Ctrl\+\w+", p):
            e["atalho"] = p
        elif re.fullmatch(r"icon \d+", p):
            e["icone"] = int(p[5:])
        elif p == "administrator":
            e["admin"] = True
        else:
            c = condicao(p, desconhecidas)
            e["condicao"] = c if not e["condicao"] else e["condicao"] + "|" + c
    return e


BOTAO_PAR = re.compile(r"`(btn\w+)` `([\w.]+)`")
BOTAO_LINHA = re.compile(r"^\| `(btn\w+)` \| `([\w.]+)` \| ([^|]+) \|")


def ler(caminho):
    modulos = OrderedDict()
    botoes = OrderedDict()
    modulo = None
    na_arvore = False
    na_barra = False
    desconhecidas = set()
    for linha in open(caminho, encoding="utf-8"):
        linha = linha.rstrip("\n")
        if linha.startswith("# Part "):
            titulo = linha.split(": ", 1)[1]
            modulo = MODULOS.get(titulo)
            na_arvore = False
            continue
        if modulo is None:
            continue
        if linha.startswith("*Toolbar.*"):
            na_barra = True
            for botao, acao in BOTAO_PAR.findall(linha):
                botoes.setdefault(modulo, []).append((botao, acao, False))
            continue
        if na_barra:
            m = BOTAO_LINHA.match(linha)
            if m:
                botoes.setdefault(modulo, []).append((m[1], m[2], m[3].strip() == "not for the administrator"))
                continue
            if linha.startswith("*") or linha.startswith("**"):
                na_barra = False
        if linha.startswith("*The tree"):
            na_arvore = True
            continue
        if not na_arvore:
            continue
        m = re.match(r"^( *)- (.*)$", linha)
        if not m:
            if linha.strip():
                na_arvore = False
            continue
        modulos.setdefault(modulo, []).append(entrada(len(m[1]) // 2, m[2].strip(), desconhecidas))
    return modulos, botoes, desconhecidas


def escrever(modulos, botoes, pasta):
    for codigo, entradas in modulos.items():
        out = ['#include "ui/menus/MenusModulos.h"', "", "namespace kelpo::ui::menus {", "",
               f"std::span<const TEntradaMenu> entradasMenu{codigo}() {{",
               "  static const TEntradaMenu entradas[] = {"]
        for e in entradas:
            campos = [f".nivel = {e['nivel']}", f".descricao = {texto_c(e['descricao'])}"]
            for nome in ("acao", "alvo", "preparo", "chave", "atalho", "condicao", "publica"):
                if e[nome]:
                    campo = "descricaoPublica" if nome == "publica" else nome
                    campos.append(f".{campo} = {texto_c(e[nome])}")
            if e["icone"] != -1:
                campos.append(f".icone = {e['icone']}")
            if e["admin"]:
                campos.append(".admin = true")
            out.append("      {" + ", ".join(campos) + "},")
        out += ["  };", "  return entradas;", "}", ""]
        out.append(f"std::span<const TBotaoMenu> botoesMenu{codigo}() {{")
        lista = botoes.get(codigo, [])
        if not lista:
            out += ["  return {};", "}"]
        else:
            out.append("  static const TBotaoMenu botoes[] = {")
            for botao, acao, nao_admin in lista:
                extra = ", .naoAdministrador = true" if nao_admin else ""
                out.append(f"      {{.botao = {texto_c(botao)}, .acao = {texto_c(acao)}{extra}}},")
            out += ["  };", "  return botoes;", "}"]
        out += ["", "}  // namespace kelpo::ui::menus", ""]
        with open(f"{pasta}/Menu{codigo}.cpp", "w", encoding="utf-8") as f:
            f.write("\n".join(out))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    modulos, botoes, desconhecidas = ler(sys.argv[1])
    for codigo, entradas in modulos.items():
        print(codigo, len(entradas), "entries")
    for d in sorted(desconhecidas):
        print("condition kept as text:", d)
    for codigo, lista in botoes.items():
        print(codigo, len(lista), "toolbar buttons")
    escrever(modulos, botoes, sys.argv[2])
