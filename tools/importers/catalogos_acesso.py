"""One-time importer of the module access catalogues.

Reads the catalogue tables of a Markdown document: each catalogue starts with
an italic line naming the module code and class in backticks and the number
of access points, then a table of key, description and operations ("default"
for the five default operations, `CODE` "description" for others, `ACE` alone
for "Acesso"). Writes one C++ file with the catalogues as data, checking the
counts. The output is then edited like any other code.

    python3 tools/importers/catalogos_acesso.py DOCUMENT OUTPUT.cpp
"""
import re
import sys

CABECALHO = re.compile(r"^\*.*\(`(\w+)`, `(\w+)`\): (\d+) access points?")
OPERACAO = re.compile(r'default|`([^`]+)`(?:\s+"([^"]*)")?')
CUSTOMIZADOS = {"SMT", "PTE", "SEL", "TRE"}


def texto_c(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def ler(caminho):
    catalogos = []
    atual = None
    for linha in open(caminho, encoding="utf-8"):
        m = CABECALHO.match(linha)
        if m:
            atual = {"codigo": m[1], "classe": m[2], "total": int(m[3]), "pontos": []}
            catalogos.append(atual)
            continue
        if atual is None:
            continue
        if linha.startswith("**"):
            atual = None
            continue
        if not linha.startswith("| `"):
            continue
        celulas = [c.strip() for c in linha.strip().strip("|").split("|")]
        chave = celulas[0].strip("`")
        descricao = celulas[1][1:-1]
        operacoes = []
        for op in OPERACAO.finditer(celulas[2]):
            if op[0] == "default":
                operacoes.append(None)
            else:
                operacoes.append((op[1], op[2] if op[2] is not None else "Acesso"))
        atual["pontos"].append((chave, descricao, operacoes))
    for c in catalogos:
        if len(c["pontos"]) != c["total"]:
            sys.exit(f"{c['classe']}: {len(c['pontos'])} points read, {c['total']} announced")
    return catalogos


def escrever(catalogos, saida):
    out = ['#include "ui/access/AcessoModulos.h"', "", "namespace kelpo::ui {", "", "namespace {", ""]
    for c in catalogos:
        out.append(f"const TLinhaCatalogo linhas{c['classe'][1:]}[] = {{")
        for chave, descricao, ops in c["pontos"]:
            if ops == [None]:
                out.append(f"    {{{texto_c(chave)}, {texto_c(descricao)}}},")
                continue
            partes = []
            for op in ops:
                if op is None:
                    partes.append("OPERACOES_PADRAO")
                elif op == ("ACE", "Acesso"):
                    partes.append("ACE")
                else:
                    partes.append(f"{{{texto_c(op[0])}, {texto_c(op[1])}}}")
            out.append(f"    {{{texto_c(chave)}, {texto_c(descricao)}, {{{', '.join(partes)}}}}},")
        out.append("};")
        out.append("")
    out.append("}  // namespace")
    out.append("")
    for c in catalogos:
        out.append(f"void {c['classe']}::montarAcesso() {{")
        if c["codigo"] in CUSTOMIZADOS:
            out.append(f'  LoadCustomReports(QStringLiteral("{c["codigo"]}"));')
        out.append(f"  addPontos(linhas{c['classe'][1:]});")
        out.append("}")
        out.append("")
    out.append("}  // namespace kelpo::ui")
    with open(saida, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    escrever(ler(sys.argv[1]), sys.argv[2])
